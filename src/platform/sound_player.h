#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Plays recorded sounds: a picture's recorded name, the sound of a right or a
// wrong click. A new sound cuts off the one playing and any waiting, so the
// newest is the one heard; a queued sound waits for the ones before it, so a
// tile's name, the praise for it and the next sample's name follow one
// another. Both return at once; a file that cannot be played, or a computer
// without sound, leaves the game silent.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString& file) = 0;
    virtual void queue(const QString& file) = 0;
};

// Keeps the files it was asked to play, for tests: `played` in the order
// asked, `cutOffBy` those that cut off what came before.
class RecordingSoundPlayer final : public SoundPlayer {
public:
    void play(const QString& file) override
    {
        played << file;
        cutOffBy << file;
    }
    void queue(const QString& file) override { played << file; }
    QStringList played;
    QStringList cutOffBy;
};

// The file a sound key names, looked for as a picture path is: "\" as "/",
// relative to the current folder, and ignoring case when not spelt exactly.
// Empty for an empty key or a file that is not there.
QString soundFile(const QString& written);

} // namespace platform
