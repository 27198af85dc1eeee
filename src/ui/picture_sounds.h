#pragma once

#include "games/shown_item.h"
#include "platform/sound_player.h"

#include <QSet>
#include <memory>

class T_Main;
namespace platform {
class Image;
}

// Recorded sounds in play, all optional. A picture with Item{I}Sound is heard
// in its own recorded name whenever the child chooses its tile (by mouse, key
// or switch) and when it appears as game 1's sample; also where its name
// would be said as the focus lands on it (SpeakNames=1), and with [Access]
// SoundsAlways=1 whenever its tile is pointed at. [Access] RecordedNames=0
// keeps every recording silent. [Main] RightSound and WrongSound answer a
// click (unless [Main] Feedback=0). A Game.ini without sound keys plays
// silently, as always. Keys are read afresh each time, like every key of
// Game.ini.
class PictureSounds {
public:
    explicit PictureSounds(const T_Main& window);
    ~PictureSounds();

    // A tile the focus landed on. True when the picture's recording plays,
    // which then stands in for its spoken name.
    bool pictureFocused(CatalogueItem item, bool speakNames);
    // Game 1's new sample: its recording follows what is heard already (the
    // chosen tile's name, the praise). True when it plays.
    bool sampleShown(CatalogueItem item);
    // The child chose this tile: its recording cuts off what plays.
    void tileChosen(CatalogueItem item);
    // The pointer is over `image`; a tile's recording plays once on entering
    // it, with SoundsAlways=1.
    void pointerOver(const platform::Image& image);
    // Follows the chosen tile's name.
    void answerClicked(bool right);

    // Tests listen through a player of their own; the program plays on the
    // system's sound server, reached the first time there is something to play.
    void useSoundPlayer(platform::SoundPlayer& player) { player_ = &player; }

private:
    bool soundsAlways() const;
    bool recordedNamesOn() const;
    enum class When { CuttingOff, AfterTheOthers };
    bool playItemSound(CatalogueItem item, When when);
    void play(const QString& file, When when);
    // The file a key names; a missing one is named once in the log.
    QString existingSound(const QString& written);

    const T_Main& window_;
    std::unique_ptr<platform::SoundPlayer> systemPlayer_;
    platform::SoundPlayer* player_ = nullptr;
    const platform::Image* pointedAt_ = nullptr; // compared, never used
    QSet<QString> missingReported_;
};
