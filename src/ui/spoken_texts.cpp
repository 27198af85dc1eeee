/*
 * Turns screen, focus and sample events into speech. Each handler checks its switches and finds
 * the words, and say() passes them to the speaker. For pictures, sounds_ is asked first and the
 * spoken name is only the fallback.
 */
#include "ui/spoken_texts.h"

#include "app/t_main.h"
#include "config/access_settings.h"
#include "games/shown_item.h"
#include "platform/system_speaker.h"
#include "rules/game_ini_keys.h"
#include "ui/focus_order.h"

#include <QCoreApplication>

namespace {

// The label draws "&x" as an underlined x and "&&" as "&"; say what is seen.
QString asDrawn(const QString& labelText)
{
    QString shown;
    for (qsizetype at = 0; at < labelText.size(); ++at) {
        // The size check keeps a lone & at the end: "A&&B" gives "A&B", "&Yes" gives "Yes", "Tom&"
        // stays whole.
        if (labelText[at] == QLatin1Char('&') && at + 1 < labelText.size())
            ++at;
        shown += labelText[at];
    }
    return shown;
}

} // namespace

// The window is kept by reference, so it must outlive this object.
SpokenTexts::SpokenTexts(const T_Main& window) : window_(window), sounds_(window)
{
}

SpokenTexts::~SpokenTexts() = default;

void SpokenTexts::screenShown(int screen)
{
    // The words come from the label itself, so its text must be set before this call.
    if (screen == 5 && keyOn(rules::keys::kSpeak))
        say(asDrawn(window_.label(QStringLiteral("laResult")).text()));
}

bool SpokenTexts::keyOn(const QString& key) const
{
    return access_settings::switchedOn(window_.GetINIInteger(access_settings::section(), key));
}

void SpokenTexts::pictureFocused(const platform::Image& tile)
{
    const CatalogueItem item = shownItem(tile);
    const bool speakNames = keyOn(rules::keys::kSpeakNames);
    // Asked even with SpeakNames off; true means no name is spoken.
    if (sounds_.pictureFocused(item, speakNames))
        return;
    if (item.known() && speakNames)
        say(itemName(window_, item));
}

void SpokenTexts::sampleShown(const platform::Image& sample)
{
    const CatalogueItem item = shownItem(sample);
    if (sounds_.sampleShown(item))
        return;
    if (item.known() && keyOn(rules::keys::kSpeakNames))
        say(itemName(window_, item));
}

// The digit after "imGame" picks the name key: imGame3Sel gives 3. An item that matches no branch,
// such as imGame3Back, stays silent.
void SpokenTexts::buttonFocused(const QString& item)
{
    if (!keyOn(rules::keys::kSpeak) && !keyOn(rules::keys::kSpeakNames))
        return;
    if (item == QLatin1String("imYes")) {
        say(QCoreApplication::translate("SpokenTexts", "Yes"));
    } else if (item == QLatin1String("imNo")) {
        say(QCoreApplication::translate("SpokenTexts", "No"));
    } else if (item == focus_order::closeButton()) {
        say(window_.GetINIString(access_settings::section(), rules::keys::kCloseName));
    } else if (item.startsWith(QLatin1String("imGame")) && item.endsWith(QLatin1String("Sel"))) {
        // imGame{G}Sel names game G.
        say(window_.GetINIString(access_settings::section(), rules::keys::gameNameKey(item.mid(6, 1).toInt())));
    }
}

void SpokenTexts::say(const QString& text)
{
    // A blank text stops here, before an engine is started for it.
    if (text.trimmed().isEmpty())
        return;
    const platform::SpeechSettings settings {
        window_.GetINIString(access_settings::section(), rules::keys::kVoice),
        access_settings::speechRate(window_.GetINIInteger(access_settings::section(), rules::keys::kRate)),
    };
    // speaker_ only borrows, while systemSpeaker_ owns the engine. A speaker set beforehand
    // through useSpeaker() keeps the engine from being created.
    if (!speaker_) {
        systemSpeaker_ = std::make_unique<platform::SystemSpeaker>();
        speaker_ = systemSpeaker_.get();
    }
    speaker_->say(text, settings);
}
