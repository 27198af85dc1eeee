#include "button_looks.h"

#include "button_painter.h"
#include "caption_font.h"
#include "ini_document.h"
#include "picture_files.h"

#include <QPainter>
#include <QRect>
#include <vector>

namespace make_demo {
namespace {

// On a 1920 by 1080 desktop the game's client area is 1870 by 1010 pixels;
// each button's place there decides which part of the background it covers.
constexpr int kWindowWidth = 1870;
constexpr int kWindowHeight = 1010;

struct ButtonEntry {
    QString name; // the key prefix in Game.ini: Game1, Close, Back, ...
    QString caption;
    QColor colour;
    // Where the button is shown; the game buttons appear both in the menu and,
    // twice as wide, as the title of their information screen.
    std::vector<QRect> placesInWindow;
};

std::vector<ButtonEntry> buttonTable()
{
    const QRect title(467, 95, 935, 206);
    return {
        {QStringLiteral("Game1"),
         QStringLiteral("Подбери по смыслу"),
         QColor(0xFF, 0x8A, 0x1C),
         {QRect(623, 103, 623, 137), title}},
        {QStringLiteral("Game2"),
         QStringLiteral("Найди пару"),
         QColor(0x2F, 0xB5, 0x4E),
         {QRect(623, 264, 623, 137), title}},
        {QStringLiteral("Game3"),
         QStringLiteral("Что лишнее?"),
         QColor(0x9B, 0x5B, 0xDB),
         {QRect(623, 425, 623, 137), title}},
        {QStringLiteral("Game4"),
         QStringLiteral("Что изменилось?"),
         QColor(0x2B, 0x8C, 0xE8),
         {QRect(623, 585, 623, 137), title}},
        {QStringLiteral("Close"), QStringLiteral("Выход"), QColor(0xE5, 0x45, 0x3C), {QRect(623, 769, 623, 137)}},
        {QStringLiteral("Back"), QStringLiteral("Назад"), QColor(0x1C, 0xA8, 0xA8), {QRect(701, 830, 467, 103)}},
        {QStringLiteral("Change"), QStringLiteral("Изменить!"), QColor(0xEC, 0x4C, 0x9C), {QRect(463, 830, 467, 103)}},
        {QStringLiteral("Yes"), QStringLiteral("Играть!"), QColor(0x3C, 0xB8, 0x3A), {QRect(274, 830, 467, 103)}},
        {QStringLiteral("No"), QStringLiteral("Не сейчас"), QColor(0x6E, 0x80, 0xB0), {QRect(1128, 830, 467, 103)}},
        {QStringLiteral("Ok"), QStringLiteral("Хорошо"), QColor(0x2B, 0x8C, 0xE8), {QRect(1128, 830, 467, 103)}},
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

struct LookVariant {
    ButtonState state;
    QString suffix; // added to both the key and the file name
};

} // namespace

void writeButtonLooks(const QImage& background, const QString& demoFolder, IniDocument& ini)
{
    const std::vector<ButtonEntry> buttons = buttonTable();
    QStringList captions;
    for (const ButtonEntry& button : buttons)
        captions.append(button.caption);
    const QFont font = captionFont(captions);

    const LookVariant variants[] = {{ButtonState::Normal, QString()},
                                    {ButtonState::Hovered, QStringLiteral("Over")},
                                    {ButtonState::Pressed, QStringLiteral("Press")}};
    for (const ButtonEntry& button : buttons) {
        const ButtonDesign design {button.caption, button.colour, font, backdropFor(background, button.placesInWindow)};
        for (const LookVariant& variant : variants) {
            const QString relative = QStringLiteral("Pictures/Buttons/%1%2.bmp").arg(button.name, variant.suffix);
            savePicture(paintButton(design, variant.state), demoFolder + QLatin1Char('/') + relative,
                        PictureFormat::Bitmap);
            ini.setValue(button.name + QStringLiteral("Button") + variant.suffix, windowsPath(relative));
        }
    }
}

} // namespace make_demo
