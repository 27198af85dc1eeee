#pragma once

#include "platform/speaker.h"
#include "ui/picture_sounds.h"

#include <memory>

class T_Main;
namespace platform {
class Image;
}

// What is said aloud, and when. With [Access] Speak=1 the text of the
// information and result screens is read when the screen shows; with
// SpeakNames=1 the name of a picture is said when the focus lands on its
// tile, and in game 1 the sample's name when a new sample appears. With
// either on, a button the keys or the scanning focus is named: a menu button
// by [Access] Game1Name to Game4Name or CloseName when given, Yes and No by
// the words themselves. Every key is read afresh at the moment of speaking,
// like every key of Game.ini.
class SpokenTexts {
public:
    explicit SpokenTexts(const T_Main& window);
    ~SpokenTexts();

    void screenShown(int screen);
    // A tile the focus landed on.
    void pictureFocused(const platform::Image& tile);
    // Game 1's new sample: its recording, or with SpeakNames=1 its name.
    void sampleShown(const platform::Image& sample);
    // A button the focus landed on (an item of focus_order.h).
    void buttonFocused(const QString& item);

    // Tests listen through a speaker of their own; the program uses the
    // system's engine, started the first time something is to be said.
    void useSpeaker(platform::Speaker& speaker) { speaker_ = &speaker; }
    // A picture's own recording stands in for its spoken name.
    PictureSounds& sounds() { return sounds_; }

private:
    bool keyOn(const QString& key) const;
    void say(const QString& text);

    const T_Main& window_;
    std::unique_ptr<platform::Speaker> systemSpeaker_;
    platform::Speaker* speaker_ = nullptr;
    PictureSounds sounds_;
};
