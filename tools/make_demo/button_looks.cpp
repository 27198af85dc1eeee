#include "button_looks.h"

#include "button_painter.h"
#include "caption_font.h"
#include "ini_document.h"
#include "picture_files.h"

#include "rules/game_ini_keys.h"

#include <QPainter>
#include <QRect>
#include <vector>

namespace make_demo {
namespace {

// On a 1920 by 1080 desktop the game's client area is 1870 by 1010 pixels;
// each button's place there decides which part of the background it covers.
constexpr int kWindowWidth = 1870;
constexpr int kWindowHeight = 1010;

// How a button of the demo looks and where the game shows it.
struct ButtonDesignEntry {
    QString caption;
    QColor colour;
    // Where the button is shown; the game buttons appear both in the menu and,
    // twice as wide, as the title of their information screen.
    std::vector<QRect> placesInWindow;
};

// In the order of rules::keys::kButtonNames.
std::vector<ButtonDesignEntry> buttonTable()
{
    const QRect title(467, 95, 935, 206);
    return {
        {QStringLiteral("Подбери по смыслу"), QColor(0xFF, 0x8A, 0x1C), {QRect(623, 103, 623, 137), title}},
        {QStringLiteral("Найди пару"), QColor(0x2F, 0xB5, 0x4E), {QRect(623, 264, 623, 137), title}},
        {QStringLiteral("Что лишнее?"), QColor(0x9B, 0x5B, 0xDB), {QRect(623, 425, 623, 137), title}},
        {QStringLiteral("Что изменилось?"), QColor(0x2B, 0x8C, 0xE8), {QRect(623, 585, 623, 137), title}},
        {QStringLiteral("Выход"), QColor(0xE5, 0x45, 0x3C), {QRect(623, 769, 623, 137)}}, // Close
        {QStringLiteral("Назад"), QColor(0x1C, 0xA8, 0xA8), {QRect(701, 830, 467, 103)}}, // Back
        {QStringLiteral("Изменить!"), QColor(0xEC, 0x4C, 0x9C), {QRect(463, 830, 467, 103)}}, // Change
        {QStringLiteral("Играть!"), QColor(0x3C, 0xB8, 0x3A), {QRect(274, 830, 467, 103)}}, // Yes
        {QStringLiteral("Не сейчас"), QColor(0x6E, 0x80, 0xB0), {QRect(1128, 830, 467, 103)}}, // No
        {QStringLiteral("Хорошо"), QColor(0x2B, 0x8C, 0xE8), {QRect(1128, 830, 467, 103)}}, // Ok
    };
}

QImage cutOut(const QImage& background, const QRect& placeInWindow)
{
    // The background is stretched over the window, so map the place back onto
    // the background's own pixels before cutting it out.
    const QRect source(placeInWindow.x() * background.width() / kWindowWidth,
                       placeInWindow.y() * background.height() / kWindowHeight,
                       placeInWindow.width() * background.width() / kWindowWidth,
                       placeInWindow.height() * background.height() / kWindowHeight);
    return background.copy(source).scaled(kButtonWidth, kButtonHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Where a button is shown in several places, its corners take the average of
// what lies behind it there, so they are never far off anywhere.
QImage backdropFor(const QImage& background, const std::vector<QRect>& placesInWindow)
{
    QImage backdrop = cutOut(background, placesInWindow.front());
    QPainter painter(&backdrop);
    for (std::size_t place = 1; place < placesInWindow.size(); ++place) {
        painter.setOpacity(1.0 / double(place + 1));
        painter.drawImage(0, 0, cutOut(background, placesInWindow[place]));
    }
    return backdrop;
}

// The painter's state for each of the game's three looks of a button.
ButtonState stateOf(rules::keys::Look look)
{
    switch (look) {
    case rules::keys::Look::Over:
        return ButtonState::Hovered;
    case rules::keys::Look::Press:
        return ButtonState::Pressed;
    case rules::keys::Look::Normal:
        break;
    }
    return ButtonState::Normal;
}

} // namespace

void writeButtonLooks(const QImage& background, const QString& demoFolder, IniDocument& ini)
{
    const std::vector<ButtonDesignEntry> buttons = buttonTable();
    Q_ASSERT(buttons.size() == std::size(rules::keys::kButtonNames));
    QStringList captions;
    for (const ButtonDesignEntry& button : buttons)
        captions.append(button.caption);
    const QFont font = captionFont(captions);

    for (std::size_t b = 0; b < buttons.size(); ++b) {
        const ButtonDesignEntry& button = buttons[b];
        const QString& name = rules::keys::kButtonNames[b];
        const ButtonDesign design {button.caption, button.colour, font, backdropFor(background, button.placesInWindow)};
        for (const rules::keys::Look look : rules::keys::kLooks) {
            // The file is named as its key is, without "Button".
            const QString relative =
                QStringLiteral("Pictures/Buttons/%1%2.bmp").arg(name, rules::keys::lookSuffix(look));
            savePicture(paintButton(design, stateOf(look)), demoFolder + QLatin1Char('/') + relative,
                        PictureFormat::Bitmap);
            ini.setValue(rules::keys::buttonKey(name, look), windowsPath(relative));
        }
    }
}

} // namespace make_demo
