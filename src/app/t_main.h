#pragma once

#include "platform/clock.h"
#include "platform/components.h"
#include "platform/random.h"
#include "platform/timer.h"
#include "rules/board_draws.h"
#include "rules/child_settings.h"

#include <QSize>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AnswerFeedback;
class PlayJournal;
class PlayerAccess;

namespace journal {
class JournalWriter;
}

namespace platform {
class PictureService;
}

// What the main window needs from the world around it.
struct MainWindowServices {
    platform::Clock& clock;
    platform::PictureService& pictures; // loads, keeps and decodes ahead every picture
    QString iniPath; // the Game.ini of the game folder
    std::function<QSize()> desktopSize; // the rectangle bounding all monitors
    // Decode the catalogue's pictures in the background while the player
    // looks at a screen. Off where a test or benchmark wants none of it.
    bool predecodeCatalogue = false;
    // Where every play is recorded, and under which child. None: the plays go
    // unrecorded, as in tests and benchmarks or when the journal failed.
    journal::JournalWriter* journal = nullptr;
    QString child;
    // The child's own settings, which win over the same keys of Game.ini
    // (see rules/child_settings.h). Empty: Game.ini alone, as always.
    rules::ChildSettings childSettings;
    // Where Game.ini values come from. None: the file at iniPath, read afresh
    // on every call. A test hands its own to see which values are read.
    std::function<std::optional<QString>(const QString& section, const QString& key)> gameIniValue;
};

// A list of numbers indexed from 1 to 100, as the games keep categories and items.
using NumberList = rules::NumberList;

// The program's one window. It shows one of six screens at a time and holds
// all state of the program: its components, found by name, their tags, and the
// fields below. Its methods live in the folder of their subsystem: start-up,
// Game.ini access, screens and layout in app/, buttons and the play frame in
// ui/, the four games in games/. What the games draw, where things stand and
// which verdict a play gets are the rules' (src/rules), which these call.
class T_Main : public QWidget {
    Q_OBJECT

public:
    explicit T_Main(MainWindowServices services, QWidget* parent = nullptr);
    ~T_Main() override;

    // Game.ini, read afresh on every call; a key the child has a setting
    // for reads as that setting.
    int GetINIInteger(const QString& section, const QString& key) const;
    QString GetINIString(const QString& section, const QString& key) const;

    // Start-up and screens.
    void FormShow();
    void ShowPanel(int screen);
    void PreparePanel(int screen);
    void ShowButtonState(const QString& name, int state);
    void imGame15MouseDown(platform::Image* sender);
    void imGame15MouseMove(platform::Image* sender);
    void imGame15MouseUp(platform::Image* sender);

    // Picture buttons: hover, press and the delayed action.
    void ButtonMouseMove(platform::Image* sender);
    void ResetButtons(int keep);
    void ButtonClick(platform::Image* sender);
    void ButtonAction(platform::Timer* sender);

    // The frame of a play.
    void StartPlay();
    void LayOutTiles(int game);
    void TimerAction(platform::Timer* sender);
    void EndPlayIfDone(int game);
    void ShowGameResult(int game);

    // Game 1: match the category.
    void Game1LoadTiles();
    static bool IsNewCategory(NumberList categories, int index);
    int Game1LoadPix();
    void imGame1Click(platform::Image* sender);
    // Game 2: find the identical pair.
    static bool IsNewPicture(const NumberList& categories, const NumberList& items, int index);
    double Game2LoadPix();
    void Game2TileClick(int tile);
    void Game2PairStep();
    // Game 3: odd one out.
    int Game3LoadPix();
    void Game3TileClick(int tile);
    // Game 4: what changed.
    int Game4LoadPix();
    void Game4ChangePress(platform::Image* sender);
    void Game4ChangeStep();
    void Game4TileClick(int tile);

    // Components by their exact names; a name that does not exist is a bug.
    platform::Image& image(const QString& name) const;
    platform::Panel& panel(const QString& name) const;
    platform::Label& label(const QString& name) const;
    platform::Timer& timer(const QString& name) const;

    // Window state.
    double Answer = 0;
    NumberList Categories {};
    int PickTurn = 0;
    int Pick1 = 0;
    int Pick2 = 0;
    int SpareCategory = 0;
    int SpareItem = 0;
    int Seconds = 0;

    // Play without a mouse: keyboard focus, one-switch scanning, spoken texts.
    PlayerAccess& access() const { return *access_; }
    // The results journal's view of the plays.
    PlayJournal& playJournal() const { return *playJournal_; }
    // What a right or a wrong choice brings: a sound, a brief mark.
    AnswerFeedback& feedback() const { return *feedback_; }

    platform::Random& random() { return random_; }
    platform::Clock& clock() const { return services_.clock; }
    platform::PictureService& pictures() const { return services_.pictures; }

    // Sets the window's client size; the screens follow at once.
    void setClientSize(int width, int height);
    // The client size the window takes on a desktop of that size.
    QSize clientSizeOnDesktop(QSize desktop) const;

    // The size of the largest game tile at the present window size.
    QSize largestTileSize() const;
    // Lets the workers decode the catalogue for the tiles, once the first
    // frame is on the screen.
    void predecodeCatalogue();
    // Has the workers decode the menu's looks while the background is
    // decoded here, so that the first frame comes sooner.
    void decodeFirstFrameAhead();

protected:
    void setVisible(bool visible) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What shows the first frame's paint: the screens and their backgrounds.
    std::vector<QObject*> firstPaintWatched() const;
    void createComponents();
    platform::Panel* addPanel(const QString& name);
    platform::Image* addImage(platform::Panel* panel, const QString& name, int tag, QRect design);
    void placeCentredOnDesktop();
    // [Main] FullScreen=1 makes the window a kiosk: it covers every screen
    // whole, in the full-screen state that lies above the desktop's panels,
    // so that a child cannot click past the game.
    bool coversDesktop() const;
    // A press: the action code is stored, the pressed look shown, and the
    // action follows when tmBPress fires.
    void pressButton(int code, const std::function<void()>& showPressedLook);
    void showInformationScreen(int game);

    void prepareMenu();
    void prepareGameScreen(int game);
    void prepareChangeButton();
    void prepareInformationScreen();

    MainWindowServices services_;
    platform::ComponentRegistry components_;
    platform::Random random_;
    bool shownOnce_ = false;
    bool firstFramePainted_ = false;
    // Game 2: the board on screen has been solved and counted; later clicks
    // on it count nothing until the next board is drawn.
    bool pairBoardCounted_ = false;
    std::unique_ptr<PlayerAccess> access_;
    std::unique_ptr<PlayJournal> playJournal_;
    std::unique_ptr<AnswerFeedback> feedback_;
};
