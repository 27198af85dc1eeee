/*
 * Finds the recording for a picture or an answer and plays it if its file exists. Callers report
 * what happened, the settings decide whether it is heard, and existingSound() turns the key's text
 * into a file or an empty string. pictureShown() reports whether something was played, so that the
 * caller can speak the name otherwise.
 */
#include "ui/picture_sounds.h"

#include "app/t_main.h"
#include "config/access_settings.h"
#include "platform/system_sound_player.h"
#include "rules/game_ini_keys.h"

PictureSounds::PictureSounds(const T_Main& window) : window_(window)
{
}

PictureSounds::~PictureSounds() = default;

bool PictureSounds::pictureShown(CatalogueItem item, bool speakNames)
{
    if (!item.known() || (!speakNames && !soundsAlways()))
        return false;
    return playItemSound(item);
}

void PictureSounds::pointerOver(const platform::Image& image)
{
    if (&image == pointedAt_)
        return;
    // Remembered for images without a recording too, so leaving a tile for the background and
    // coming back plays it again.
    pointedAt_ = &image;
    const CatalogueItem item = shownItem(image);
    if (item.known() && soundsAlways())
        playItemSound(item);
}

void PictureSounds::answerClicked(bool right)
{
    const QString file = existingSound(
        window_.GetINIString(rules::keys::kMain, right ? rules::keys::kRightSound : rules::keys::kWrongSound));
    if (!file.isEmpty())
        play(file);
}

bool PictureSounds::soundsAlways() const
{
    return access_settings::switchedOn(window_.GetINIInteger(access_settings::section(), rules::keys::kSoundsAlways));
}

bool PictureSounds::playItemSound(CatalogueItem item)
{
    const QString file = existingSound(
        window_.GetINIString(rules::keys::categorySection(item.category), rules::keys::itemSoundKey(item.item)));
    if (file.isEmpty())
        return false;
    play(file);
    return true;
}

QString PictureSounds::existingSound(const QString& written)
{
    const QString file = platform::soundFile(written);
    // A blank key means no sound is wanted and is not logged. The set holds the text as written,
    // so correcting the key to another missing file is reported anew.
    if (file.isEmpty() && !written.trimmed().isEmpty() && !missingReported_.contains(written)) {
        missingReported_.insert(written);
        qCWarning(platform::soundLog).noquote() << "sound file not found:" << written;
    }
    return file;
}

void PictureSounds::play(const QString& file)
{
    // systemPlayer_ owns the player and player_ only points to it; a player set beforehand keeps
    // the system one from being created.
    if (!player_) {
        systemPlayer_ = std::make_unique<platform::SystemSoundPlayer>();
        player_ = systemPlayer_.get();
    }
    player_->play(file);
}
