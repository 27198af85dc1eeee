// Loading the normal looks of a screen's buttons and placing everything on it
// for the current window size. All sizes are fractions of the window: widths
// of its width, heights in 1063rds of its height, and buttons keep the
// proportions 552 by 122. Integer arithmetic, multiplying before dividing,
// each value truncated on its own, so results match to the pixel.

#include "app/t_main.h"

#include <limits>

using platform::setHeight;
using platform::setLeft;
using platform::setTop;
using platform::setWidth;

namespace {

int buttonHeight(int width)
{
    return width * 122 / 552;
}

const QString kMain = QStringLiteral("Main");

// A negative TextSize gives the character height in pixels. The lowest value,
// -2147483648, has no positive counterpart in 32 bits; it takes the largest
// height instead, which like every height far beyond the screen is too large
// for any font to draw.
int characterHeight(int negativeSize)
{
    return negativeSize == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -negativeSize;
}

} // namespace

void T_Main::PreparePanel(int screen)
{
    if (screen == 0)
        prepareMenu();
    if (screen >= 1 && screen <= 4)
        prepareGameScreen(screen);
    if (screen == 4)
        prepareChangeButton();
    if (screen == 5)
        prepareInformationScreen();
}

void T_Main::ShowButtonState(const QString& name, int state)
{
    for (int look = 0; look < 3; ++look)
        image(QStringLiteral("im%1%2").arg(name).arg(look + 1)).setVisible(state == look);
}

void T_Main::prepareMenu()
{
    const char* const looks[][2] = {
        {"imGame1Sel", "Game1Button"}, {"imGame2Sel", "Game2Button"}, {"imGame3Sel", "Game3Button"},
        {"imGame4Sel", "Game4Button"}, {"imClose1", "CloseButton"},  {"imClose2", "CloseButtonOver"},
        {"imClose3", "CloseButtonPress"},
    };
    for (const auto& [imageName, key] : looks)
        image(QString::fromLatin1(imageName)).loadFromFile(GetINIString(kMain, QString::fromLatin1(key)));
    ShowButtonState(QStringLiteral("Close"), 0);

    const int W = panel(QStringLiteral("paMenu")).width();
    const int H = panel(QStringLiteral("paMenu")).height();
    const int w = W / 3;
    const int x = (W - w) / 2;
    auto& game1 = image(QStringLiteral("imGame1Sel"));
    auto& game2 = image(QStringLiteral("imGame2Sel"));
    auto& game3 = image(QStringLiteral("imGame3Sel"));
    auto& game4 = image(QStringLiteral("imGame4Sel"));
    for (auto* button : {&game1, &game2, &game3, &game4}) {
        setWidth(*button, w);
        setHeight(*button, buttonHeight(button->width()));
        setLeft(*button, x);
    }
    auto& close1 = image(QStringLiteral("imClose1"));
    auto& close2 = image(QStringLiteral("imClose2"));
    auto& close3 = image(QStringLiteral("imClose3"));
    for (auto* close : {&close1, &close2, &close3})
        setWidth(*close, w);
    for (auto* close : {&close1, &close2, &close3})
        setHeight(*close, buttonHeight(close->width()));
    for (auto* close : {&close1, &close2, &close3})
        setLeft(*close, x);

    const int t125 = H * 125 / 1063;
    const int t75 = H * 75 / 1063;
    const int t25 = H * 25 / 1063;
    const int h1 = game1.height(), h2 = game2.height(), h3 = game3.height(), h4 = game4.height();
    const int hc = close1.height();
    setTop(game1, (H - h1 - h2 - h3 - h4 - hc - t125) / 2);
    setTop(game2, (H + h1 - h2 - h3 - h4 - hc - t75) / 2);
    setTop(game3, (H + h1 + h2 - h3 - h4 - hc - t25) / 2);
    setTop(game4, (H + h1 + h2 + h3 - h4 - hc + t25) / 2);
    for (auto* close : {&close1, &close2, &close3})
        setTop(*close, (H + h1 + h2 + h3 + h4 - close->height() + t125) / 2);
}

void T_Main::prepareGameScreen(int game)
{
    auto& back = image(QStringLiteral("imGame%1Back").arg(game));
    back.loadFromFile(GetINIString(kMain, QStringLiteral("BackButton")));
    back.tag = 0;
    const int W = panel(QStringLiteral("paMenu")).width();
    const int H = panel(QStringLiteral("paMenu")).height();
    setWidth(back, W / 4);
    setHeight(back, buttonHeight(back.width()));
    setLeft(back, game == 4 ? W / 2 + 5 : (W - back.width()) / 2);
    setTop(back, H * 983 / 1063 - back.height());
}

void T_Main::prepareChangeButton()
{
    auto& change = image(QStringLiteral("imGame4Change"));
    change.loadFromFile(GetINIString(kMain, QStringLiteral("ChangeButton")));
    const int W = panel(QStringLiteral("paMenu")).width();
    const int H = panel(QStringLiteral("paMenu")).height();
    setWidth(change, W / 4);
    setHeight(change, buttonHeight(change.width()));
    setLeft(change, W / 2 - change.width() - 5);
    setTop(change, H * 983 / 1063 - change.height());
}

void T_Main::prepareInformationScreen()
{
    const int W = panel(QStringLiteral("paInfo")).width();
    const int H = panel(QStringLiteral("paInfo")).height();

    auto& title = image(QStringLiteral("imGame"));
    setWidth(title, W / 2);
    setHeight(title, buttonHeight(title.width()));
    setLeft(title, (W - title.width()) / 2);
    setTop(title, H * 100 / 1063);

    auto& yes = image(QStringLiteral("imYes"));
    yes.loadFromFile(GetINIString(kMain, QStringLiteral("YesButton")));
    yes.tag = 0;
    setWidth(yes, W / 4);
    setHeight(yes, buttonHeight(yes.width()));
    setLeft(yes, (W - yes.width()) / 2 - yes.width() + 40);
    setTop(yes, H * 983 / 1063 - yes.height());

    // Ok stands exactly where No stands: one is shown on the information
    // screen, the other on the result screen.
    for (const char* name : {"No", "Ok"}) {
        auto& button = image(QStringLiteral("im%1").arg(QLatin1String(name)));
        button.loadFromFile(GetINIString(kMain, QStringLiteral("%1Button").arg(QLatin1String(name))));
        button.tag = 0;
        setWidth(button, W / 4);
        setHeight(button, buttonHeight(button.width()));
        setLeft(button, (W + button.width()) / 2 - 40);
        setTop(button, H * 983 / 1063 - button.height());
    }

    auto& text = label(QStringLiteral("laResult"));
    QFont font = text.font();
    const QString fontName = GetINIString(kMain, QStringLiteral("TextFont"));
    if (!fontName.isEmpty())
        font.setFamily(fontName);
    const int size = GetINIInteger(kMain, QStringLiteral("TextSize"));
    if (size > 0)
        font.setPointSize(size);
    else if (size < 0)
        font.setPixelSize(characterHeight(size));
    else
        font.setPointSize(QFont().pointSize()); // 0: the default height
    text.setFont(font);
    const int color = GetINIInteger(kMain, QStringLiteral("TextColor"));
    text.setColor(QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF));

    setWidth(text, W * 976 / 1476);
    setHeight(text, H * 883 / 1063 - title.height());
    setLeft(text, (W - text.width()) / 2);
    setTop(text, H * 100 / 1063 + title.height());
}
