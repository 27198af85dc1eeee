/*
 * Decides whether a recording is heard and whether it interrupts what plays. Names of pictures go
 * through playItemSound(), which applies the switch for recorded names; answer sounds have their
 * own setting and bypass that switch. Both look up the file with existingSound() and end in
 * play(). A chosen tile's name cuts off and the answer queues, so tileChosen() has to come before
 * answerClicked() for both to be heard in that order.
 */
#include "ui/picture_sounds.h"

#include "app/t_main.h"
#include "config/access_settings.h"
#include "config/feedback_settings.h"
#include "platform/system_sound_player.h"
#include "rules/game_ini_keys.h"

PictureSounds::PictureSounds(const T_Main& window) : window_(window)
{
}

PictureSounds::~PictureSounds() = default;

bool PictureSounds::pictureFocused(CatalogueItem item, bool speakNames)
{
    if (!item.known() || (!speakNames && !soundsAlways()))
        return false;
    return playItemSound(item, When::CuttingOff);
}

bool PictureSounds::sampleShown(CatalogueItem item)
{
    return item.known() && playItemSound(item, When::AfterTheOthers);
}

void PictureSounds::tileChosen(CatalogueItem item)
{
    if (item.known())
        playItemSound(item, When::CuttingOff);
}

void PictureSounds::pointerOver(const platform::Image& image)
{
    // Only a change of image counts, however many moves arrive. Silent images are remembered too,
    // so going from a tile to the background and back plays the tile again.
    if (&image == pointedAt_)
        return;
    pointedAt_ = &image;
    const CatalogueItem item = shownItem(image);
    if (item.known() && soundsAlways())
        playItemSound(item, When::CuttingOff);
}

void PictureSounds::answerClicked(bool right)
{
    if (!feedback_settings::feedback(window_.GetINIString(rules::keys::kMain, rules::keys::kFeedback)).sounds)
        return;
    const QString file = existingSound(
        window_.GetINIString(rules::keys::kMain, right ? rules::keys::kRightSound : rules::keys::kWrongSound));
    if (!file.isEmpty())
        play(file, When::AfterTheOthers);
}

bool PictureSounds::soundsAlways() const
{
    return access_settings::switchedOn(window_.GetINIInteger(access_settings::section(), rules::keys::kSoundsAlways));
}

bool PictureSounds::recordedNamesOn() const
{
    return access_settings::recordedNamesOn(
        window_.GetINIString(access_settings::section(), rules::keys::kRecordedNames));
}

bool PictureSounds::playItemSound(CatalogueItem item, When when)
{
    if (!recordedNamesOn())
        return false;
    const QString file = existingSound(
        window_.GetINIString(rules::keys::categorySection(item.category), rules::keys::itemSoundKey(item.item)));
    if (file.isEmpty())
        return false;
    play(file, when);
    return true;
}

QString PictureSounds::existingSound(const QString& written)
{
    const QString file = platform::soundFile(written);
    // An empty setting means no sound and is not logged. The set holds the text as written, so a
    // different missing name gets its own warning.
    if (file.isEmpty() && !written.trimmed().isEmpty() && !missingReported_.contains(written)) {
        missingReported_.insert(written);
        qCWarning(platform::soundLog).noquote() << "sound file not found:" << written;
    }
    return file;
}

void PictureSounds::play(const QString& file, When when)
{
    // A player set through useSoundPlayer() before the first sound is kept, and the system's is
    // then not created.
    if (!player_) {
        systemPlayer_ = std::make_unique<platform::SystemSoundPlayer>();
        player_ = systemPlayer_.get();
    }
    if (when == When::CuttingOff)
        player_->play(file);
    else
        player_->queue(file);
}
