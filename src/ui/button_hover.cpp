// Hover feedback: a button takes its hovered look when the pointer enters it
// and every other button gets its normal look back. Nothing happens when the
// pointer leaves a button; the next move over a background or another button
// resets it.

#include "app/t_main.h"
#include "rules/screens.h"

#include <algorithm>
#include <iterator>

namespace {

struct FlaggedButton {
    const char* image;
    const char* normalKey;
};

// The buttons by keep number; 5 is the close button, which has no flag and
// shows its looks as three images instead.
const FlaggedButton kButtons[14] = {
    {nullptr, nullptr},
    {"imGame1Sel", "Game1Button"},
    {"imGame2Sel", "Game2Button"},
    {"imGame3Sel", "Game3Button"},
    {"imGame4Sel", "Game4Button"},
    {nullptr, nullptr},
    {"imYes", "YesButton"},
    {"imNo", "NoButton"},
    {"imOk", "OkButton"},
    {"imGame1Back", "BackButton"},
    {"imGame2Back", "BackButton"},
    {"imGame3Back", "BackButton"},
    {"imGame4Back", "BackButton"},
    {"imGame4Change", "ChangeButton"},
};

constexpr int kCloseButton = 5;

const QString kMain = QStringLiteral("Main");

bool isBackground(const QString& name)
{
    return std::any_of(std::begin(rules::kScreenBackgrounds), std::end(rules::kScreenBackgrounds),
                       [&](const char* background) { return name == QLatin1String(background); });
}

} // namespace

void T_Main::ButtonMouseMove(platform::Image* sender)
{
    const QString name = sender->objectName();
    const int flag = sender->tag;
    const QString suffix = name.mid(7, 20);

    if (flag == 0) {
        for (int game = 1; game <= 4; ++game) {
            if (name == QStringLiteral("imGame%1Sel").arg(game)) {
                sender->tag = 1;
                sender->loadFromFile(GetINIString(kMain, QStringLiteral("Game%1ButtonOver").arg(game)));
                ResetButtons(game);
            }
        }
        if (name == QLatin1String("imClose1")) {
            ShowButtonState(QStringLiteral("Close"), 1);
            ResetButtons(kCloseButton);
        }
        const struct {
            const char* image;
            const char* overKey;
            int keep;
        } answers[] = {{"imYes", "YesButtonOver", 6}, {"imNo", "NoButtonOver", 7}, {"imOk", "OkButtonOver", 8}};
        for (const auto& button : answers) {
            if (name == QLatin1String(button.image)) {
                sender->tag = 1;
                sender->loadFromFile(GetINIString(kMain, QLatin1String(button.overKey)));
                ResetButtons(button.keep);
            }
        }
        if (suffix == QLatin1String("Back")) {
            sender->tag = 1;
            sender->loadFromFile(GetINIString(kMain, QStringLiteral("BackButtonOver")));
            ResetButtons(name.mid(6, 1).toInt() + 8);
        }
        if (suffix == QLatin1String("Change")) {
            sender->tag = 1;
            sender->loadFromFile(GetINIString(kMain, QStringLiteral("ChangeButtonOver")));
            ResetButtons(13);
        }
    }
    if (isBackground(name))
        ResetButtons(0);
}

void T_Main::ResetButtons(int keep)
{
    // NOTE: only flagged buttons are touched, so while every button is normal
    // a move over a background reads no file and loads no picture.
    for (int number = 1; number <= 13; ++number) {
        if (number == keep)
            continue;
        if (number == kCloseButton) {
            if (!image(QStringLiteral("imClose2")).isHidden())
                ShowButtonState(QStringLiteral("Close"), 0);
            continue;
        }
        auto& button = image(QLatin1String(kButtons[number].image));
        if (button.tag == 1)
            button.loadFromFile(GetINIString(kMain, QLatin1String(kButtons[number].normalKey)));
    }
    for (int number = 1; number <= 13; ++number) {
        if (number != keep && number != kCloseButton)
            image(QLatin1String(kButtons[number].image)).tag = 0;
    }
}
