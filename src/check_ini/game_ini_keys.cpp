/*
 * Builds the tables of Game.ini keys with fixed names, each with its section, kind of value and
 * severity. The list of fixedKeys() comes from three helpers that append to one vector and also
 * say what follows when a key is missing; the optional keys have two lists of their own, all with
 * severity Note. Consequences are stored untranslated and put into the user's language only in
 * consequenceOf().
 */
#include "game_ini_keys.h"

#include "checker_text.h"

#include "rules/game_ini_keys.h"

#include <type_traits>

namespace check_ini {
namespace {

// Where each button's normal look is shown, marked for translation, in the
// order of rules::keys::kButtonNames.
constexpr const char* kButtonScreens[] = {
    QT_TRANSLATE_NOOP("CheckerText", "on the menu and the information screen of game 1"),
    QT_TRANSLATE_NOOP("CheckerText", "on the menu and the information screen of game 2"),
    QT_TRANSLATE_NOOP("CheckerText", "on the menu and the information screen of game 3"),
    QT_TRANSLATE_NOOP("CheckerText", "on the menu and the information screen of game 4"),
    QT_TRANSLATE_NOOP("CheckerText", "on the menu"), // Close
    QT_TRANSLATE_NOOP("CheckerText", "on every game screen"), // Back
    QT_TRANSLATE_NOOP("CheckerText", "on the screen of game 4"), // Change
    QT_TRANSLATE_NOOP("CheckerText", "on the information screen"), // Yes
    QT_TRANSLATE_NOOP("CheckerText", "on the information screen"), // No
    QT_TRANSLATE_NOOP("CheckerText", "on the result screen"), // Ok
};
// The two arrays are paired by position, so a button added to one without the other stops the
// build. A changed order is not caught and has to be kept in step by hand.
static_assert(std::extent_v<decltype(kButtonScreens)> == std::extent_v<decltype(rules::keys::kButtonNames)>);

// Appends three keys per button, for the normal, hovered and pressed looks: 30 entries for the ten
// buttons above.
void addButtonLooks(std::vector<ReadKey>& keys)
{
    using rules::keys::buttonKey;
    using rules::keys::Look;
    const QString main = QStringLiteral("Main");
    for (std::size_t b = 0; b < std::size(kButtonScreens); ++b) {
        const QString& button = rules::keys::kButtonNames[b];
        // The %1 stays in the stored text until consequenceOf() fills it from the last field. For
        // b = 4 that gives "... when it is shown (on the menu), and that screen does not open".
        keys.push_back({main, buttonKey(button), ValueKind::Picture, Severity::Error,
                        QT_TRANSLATE_NOOP("CheckerText",
                                          "the button shows an error message when it is shown (%1), "
                                          "and that screen does not open"),
                        kButtonScreens[b]});
        keys.push_back({main, buttonKey(button, Look::Over), ValueKind::Picture, Severity::Error,
                        QT_TRANSLATE_NOOP("CheckerText", "the button shows an error message when it is hovered")});
        keys.push_back({main, buttonKey(button, Look::Press), ValueKind::Picture, Severity::Error,
                        QT_TRANSLATE_NOOP("CheckerText",
                                          "the button shows an error message when it is pressed, and "
                                          "its action does not follow")});
    }
}

// Each text has to suit a key that is missing, empty or, for the Integer kind, not a number, since
// checkFixedKeys() uses the same consequence for all three.
void addMainKeys(std::vector<ReadKey>& keys)
{
    const QString main = QStringLiteral("Main");
    keys.push_back(
        {main, QStringLiteral("BackGroundPicture"), ValueKind::Picture, Severity::Error,
         QT_TRANSLATE_NOOP("CheckerText", "an error message appears at start-up and the menu is not shown")});
    keys.push_back(
        {main, QStringLiteral("TextFont"), ValueKind::Text, Severity::Warning,
         QT_TRANSLATE_NOOP("CheckerText", "the information and result texts are shown in the default font")});
    keys.push_back(
        {main, QStringLiteral("TextSize"), ValueKind::Integer, Severity::Warning,
         QT_TRANSLATE_NOOP("CheckerText", "the information and result texts are shown at the default size")});
    // Only a Note: the game reads 0 for a missing number, and 0 is black.
    keys.push_back({main, QStringLiteral("TextColor"), ValueKind::Integer, Severity::Note,
                    QT_TRANSLATE_NOOP("CheckerText", "the information and result texts are black")});
    for (int result = 1; result <= 3; ++result) {
        keys.push_back({main, QStringLiteral("Result%1").arg(result), ValueKind::Text, Severity::Warning,
                        QT_TRANSLATE_NOOP("CheckerText", "the result screen shows only the time for this verdict")});
    }
    keys.push_back({main, QStringLiteral("CategoryCount"), ValueKind::Integer, Severity::Error,
                    QT_TRANSLATE_NOOP("CheckerText", "the catalogue has no categories, so no game can draw a board")});
}

void addGameKeys(std::vector<ReadKey>& keys)
{
    // Four keys for each of four games make 16 entries; the consequences are the same whichever
    // game it is.
    for (int game = 1; game <= 4; ++game) {
        const QString section = QStringLiteral("Game%1").arg(game);
        keys.push_back({section, QStringLiteral("Info"), ValueKind::Text, Severity::Warning,
                        QT_TRANSLATE_NOOP("CheckerText", "the information screen shows no text")});
        keys.push_back({section, QStringLiteral("Repeat"), ValueKind::Integer, Severity::Error,
                        QT_TRANSLATE_NOOP("CheckerText",
                                          "the game reads 0 tasks, so a play never ends by its tasks (the "
                                          "first wrong click ends it, a right one first makes it "
                                          "endless)")});
        keys.push_back({section, QStringLiteral("Time1"), ValueKind::Integer, Severity::Warning,
                        QT_TRANSLATE_NOOP("CheckerText",
                                          "the game reads 0 seconds, so Result1 is given only within the "
                                          "first second")});
        // With this limit at 0 no play longer than Time1 can fall within it, so Result2 is out of
        // reach.
        keys.push_back({section, QStringLiteral("Time2"), ValueKind::Integer, Severity::Warning,
                        QT_TRANSLATE_NOOP("CheckerText",
                                          "the game reads 0 seconds, so every play longer than Time1 gets "
                                          "Result3")});
    }
}

std::vector<ReadKey> buildFixedKeys()
{
    // The order of these calls is the order in which checkFixedKeys() reports: buttons, then the
    // rest of [Main], then the games. Together they give 30 + 8 + 16 = 54 entries.
    std::vector<ReadKey> keys;
    addButtonLooks(keys);
    addMainKeys(keys);
    addGameKeys(keys);
    return keys;
}

std::vector<ReadKey> buildAccessKeys()
{
    using namespace rules::keys;
    // Fills in what these rows share: the section, severity Note and no consequence. A key of
    // another section, such as FullScreen below, has to be written out as a full ReadKey.
    const auto optional = [](const QString& key, ValueKind kind) {
        return ReadKey {kAccess, key, kind, Severity::Note, ""};
    };
    return {
        optional(kScanInterval, ValueKind::Integer),
        optional(kSpeak, ValueKind::Integer),
        optional(kSpeakNames, ValueKind::Integer),
        optional(kVoice, ValueKind::Text),
        optional(kRate, ValueKind::Integer),
        optional(kFocusColor, ValueKind::Integer),
        optional(kFocusWidth, ValueKind::Integer),
        optional(kScanClose, ValueKind::Integer),
        optional(gameNameKey(1), ValueKind::Text),
        optional(gameNameKey(2), ValueKind::Text),
        optional(gameNameKey(3), ValueKind::Text),
        optional(gameNameKey(4), ValueKind::Text),
        optional(kCloseName, ValueKind::Text),
        optional(kSoundsAlways, ValueKind::Integer),
        optional(kRecordedNames, ValueKind::Integer),
        // The kiosk is a key of [Main], optional like these.
        ReadKey {QStringLiteral("Main"), QStringLiteral("FullScreen"), ValueKind::Integer, Severity::Note, ""},
    };
}

} // namespace

const std::vector<ReadKey>& accessKeys()
{
    // A static inside the function is built on the first call and not at program start, so it does
    // not depend on the order in which global objects are set up. Later calls return the same
    // list.
    static const std::vector<ReadKey> keys = buildAccessKeys();
    return keys;
}

const std::vector<ReadKey>& optionalGameKeys()
{
    static const std::vector<ReadKey> keys = {
        {rules::keys::gameSection(1), rules::keys::kSampleIsNewPicture, ValueKind::Integer, Severity::Note, ""},
        {rules::keys::kMain, rules::keys::kRightSound, ValueKind::Text, Severity::Note, ""},
        {rules::keys::kMain, rules::keys::kWrongSound, ValueKind::Text, Severity::Note, ""},
        {rules::keys::kMain, rules::keys::kFeedback, ValueKind::Integer, Severity::Note, ""},
    };
    return keys;
}

const std::vector<ReadKey>& fixedKeys()
{
    static const std::vector<ReadKey> keys = buildFixedKeys();
    return keys;
}

QString consequenceOf(const ReadKey& key)
{
    // Translated at each call, so the static lists are not tied to the language in use when they
    // were built.
    const QString consequence = CheckerText::tr(key.consequence);
    // The screens are translated on their own and put into %1. Keys without screens skip arg(), as
    // their texts have no place to fill.
    return key.screens ? consequence.arg(CheckerText::tr(key.screens)) : consequence;
}

} // namespace check_ini
