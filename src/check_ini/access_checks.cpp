// The [Access] keys for playing without a mouse, and the kiosk of [Main]:
// values outside what the game uses, each with what the game does instead.

#include "checker_text.h"
#include "checks.h"
#include "ini_lookup.h"

#include "config/access_settings.h"
#include "rules/game_ini_keys.h"

namespace check_ini {
namespace {

namespace settings = access_settings;
namespace keys = rules::keys;

// Findings of one [Access] key, present and not empty.
class AccessKey {
public:
    // Keeps a pointer to the entry and a reference to the findings list, so the document and the
    // list must both outlive the object. Text that is not a number leaves number_ empty, just like
    // a missing key; only present() tells the two apart.
    AccessKey(const platform::ini::Document& ini, const QString& key, Findings& findings)
        : key_(key), entry_(readEntry(ini, settings::section(), key_)), findings_(findings)
    {
        if (entry_ && !entry_->value.isEmpty())
            number_ = platform::ini::toInteger(entry_->value);
    }

    // A missing key and one with an empty value count the same. text(), warn() and note() follow
    // entry_ without a check, so ask this first.
    bool present() const { return entry_ && !entry_->value.isEmpty(); }
    const QString& text() const { return entry_->value; }
    // The value as the game reads it: 0 when it is not a number.
    int value() const { return number_.value_or(0); }
    bool isNumber() const { return number_.has_value(); }

    void warn(const QString& message) const
    {
        findings_.push_back({Severity::Warning, settings::section(), key_, entry_->line, message});
    }
    void note(const QString& message) const
    {
        findings_.push_back({Severity::Note, settings::section(), key_, entry_->line, message});
    }
    // Warns about a value that is not a number; true when it was one.
    bool warnUnlessNumber(const QString& consequence) const
    {
        if (!isNumber())
            warn(CheckerText::tr("\"%1\" is not a number the game reads: %2").arg(text(), consequence));
        return isNumber();
    }

private:
    // Must stay declared before entry_: members are initialised in the order of declaration, and
    // entry_ is looked up with key_.
    QString key_;
    const Entry* entry_;
    Findings& findings_;
    std::optional<int> number_;
};

void checkScanInterval(const AccessKey& scan)
{
    // The order matters: for a missing key warnUnlessNumber() would follow a null entry, so
    // present() has to be tested first.
    if (!scan.present() || !scan.warnUnlessNumber(CheckerText::tr("scanning is off")))
        return;
    // 0 is the plain way to switch scanning off and passes both branches silently; a value of
    // exactly kFastestScanMs passes too.
    if (scan.value() < 0) {
        scan.warn(CheckerText::tr("is %1, below 0: scanning is off (leave the key out or write 0 for that)")
                      .arg(scan.value()));
    } else if (scan.value() > 0 && scan.value() < settings::kFastestScanMs) {
        scan.warn(CheckerText::tr("is %1 ms, too fast to follow: the focus moves every %2 ms (the value is in "
                                  "milliseconds, 2 seconds is 2000)")
                      .arg(scan.value())
                      .arg(settings::kFastestScanMs));
    }
}

void checkSwitch(const AccessKey& key, const QString& what)
{
    if (!key.present())
        return;
    // "yes" and "2" are both reported, while 0 and 1 pass. Without isNumber() the text "yes" would
    // slip through, since value() turns it into 0.
    if (!key.isNumber() || (key.value() != 0 && key.value() != 1))
        key.warn(CheckerText::tr("is \"%1\": only 1 switches it on, so %2").arg(key.text(), what));
}

void checkRate(const AccessKey& rate)
{
    if (!rate.present() || !rate.warnUnlessNumber(CheckerText::tr("speech has the normal speed")))
        return;
    // A rate counts as out of range when speechRate() would change it, so the test and the speed
    // quoted in the message come from the same function.
    if (rate.value() != settings::speechRate(rate.value())) {
        rate.warn(CheckerText::tr("is %1, outside %2 to %3: speech has the speed of %4")
                      .arg(rate.value())
                      .arg(settings::kSlowestRate)
                      .arg(settings::kFastestRate)
                      .arg(settings::speechRate(rate.value())));
    }
}

void checkFocusFrame(const AccessKey& colour, const AccessKey& width)
{
    // The colour is tested only for being a number, and the width is checked whatever the answer.
    if (colour.present())
        colour.warnUnlessNumber(CheckerText::tr("the focus frame is orange"));
    if (!width.present() ||
        !width.warnUnlessNumber(CheckerText::tr("the focus frame is %1 pixels wide").arg(settings::kDefaultFocusWidth)))
        return;
    if (width.value() < 0 || width.value() > settings::kWidestFocus) {
        width.warn(CheckerText::tr("is %1, outside 1 to %2: the focus frame is %3 pixels wide")
                       .arg(width.value())
                       .arg(settings::kWidestFocus)
                       .arg(settings::focusWidth(width.value())));
    }
}

// [Main] FullScreen, the kiosk, is switched on by 1 like the keys above.
void checkFullScreen(const CheckInput& input, Findings& findings)
{
    const QString main = QStringLiteral("Main");
    const Entry* entry = readEntry(input.ini, main, QStringLiteral("FullScreen"));
    if (!entry || entry->value.isEmpty())
        return;
    // The same rule as in checkSwitch(), written out here because AccessKey looks only in the
    // section of the access settings. The test for a missing number comes first, as the
    // comparisons after it dereference the optional.
    const std::optional<int> value = platform::ini::toInteger(entry->value);
    if (!value || (*value != 0 && *value != 1))
        findings.push_back({Severity::Warning, main, QStringLiteral("FullScreen"), entry->line,
                            CheckerText::tr("is \"%1\": only 1 switches it on, so %2")
                                .arg(entry->value, CheckerText::tr("the window leaves the desktop's margin free"))});
}

} // namespace

void checkAccessSettings(const CheckInput& input, Findings& findings)
{
    const auto key = [&](const QString& name) { return AccessKey(input.ini, name, findings); };
    checkScanInterval(key(keys::kScanInterval));
    const AccessKey speak = key(keys::kSpeak);
    const AccessKey speakNames = key(keys::kSpeakNames);
    checkSwitch(speak, CheckerText::tr("the information and result texts are not spoken"));
    checkSwitch(speakNames, CheckerText::tr("picture names are not spoken"));
    const AccessKey voice = key(keys::kVoice);
    const AccessKey rate = key(keys::kRate);
    checkRate(rate);
    checkFocusFrame(key(keys::kFocusColor), key(keys::kFocusWidth));

    checkSwitch(key(keys::kScanClose), CheckerText::tr("scanning leaves Close out"));
    checkFullScreen(input, findings);

    // Needs no present() test, because value() is 0 for a missing key. One of the two switches is
    // enough for Voice and Rate to matter.
    const bool speaking = settings::switchedOn(speak.value()) || settings::switchedOn(speakNames.value());
    // This comes on top of the earlier checks: a Rate out of range with both switches at 0 gets
    // its warning from checkRate() and this note as well.
    for (const AccessKey* setting : {&voice, &rate}) {
        if (setting->present() && !speaking)
            setting->note(CheckerText::tr("nothing is spoken: neither Speak nor SpeakNames is 1"));
    }
}

} // namespace check_ini
