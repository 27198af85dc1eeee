#pragma once

#include "journal/journal_records.h"
#include "platform/timer.h"
#include "ui/spoken_texts.h"

#include <QEvent>
#include <QObject>
#include <QPoint>
#include <QString>

class FocusFrame;
class QKeyEvent;
class QMouseEvent;
class T_Main;
namespace platform {
class Image;
}

// Playing without a mouse. Keys move a focus over the visible buttons and
// tiles of the screen: focusing a button does what the pointer entering it
// does, Enter or Space does what a click does, and a focused tile is framed.
// With [Access] ScanInterval the focus also moves by itself, for a player
// with one switch. The pointer and the keys share the one focus. Until the
// first key press nothing of this shows, so a player with a mouse sees the
// program exactly as without it.
class PlayerAccess final : public QObject {
public:
    // How long the switch is held on the menu to end the program: longer
    // than any press meant as a choice.
    static constexpr int kLongPressMs = 3000;

    explicit PlayerAccess(T_Main& window);
    ~PlayerAccess() override;

    // Game 1 calls this when a new sample shows.
    void sampleShown(const platform::Image& sample) { speech_.sampleShown(sample); }
    // The games call this on every tile chosen, before they act on it.
    void tileChosen(const platform::Image& tile);

    // The focused item (see focus_order.h); empty when nothing is focused.
    const QString& focusedItem() const { return focused_; }
    const FocusFrame& focusFrame() const { return *frame_; }
    bool scanning() const { return scanTimer_.enabled(); }
    SpokenTexts& speech() { return speech_; }
    // How the click under way was made: by a key, by the switch while the
    // scanning runs (a key or a click anywhere), or else by the mouse.
    journal::Input selectionInput() const { return selectingBy_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyPressed(const QKeyEvent& key);
    bool mouseEvent(QEvent::Type type, const QMouseEvent& mouse);
    void screenShown(int screen);
    void pointerMovedOnto(platform::Image& image);

    void step(int by);
    void stepToward(QPoint direction);
    void focus(const QString& item);
    void frameTile(platform::Image& tile);
    void hoverOver(platform::Image& image);
    void selectFocused();
    void click(const QString& item);
    void pressLeavingButton();
    void restartScanning();
    // The switch held down on the menu for kLongPressMs ends the program.
    void longPressed();

    T_Main& window_;
    SpokenTexts speech_;
    FocusFrame* frame_ = nullptr; // a child of the window, which outlives this
    platform::Timer scanTimer_;
    platform::Timer longPressTimer_;
    int screen_ = -1;
    int scanInterval_ = 0; // 0: no scanning; read when a screen shows and at key presses
    QString focused_;
    bool engaged_ = false; // a key (or a switch click) was pressed
    bool swallowRelease_ = false; // a click taken as a switch press
    bool menuPressHeld_ = false; // a switch press on the menu, chosen on its release
    bool busy_ = false; // a step is running, perhaps showing an error message
    journal::Input selectingBy_ = journal::Input::Mouse;
};
