// Loading the normal looks of a screen's buttons and placing everything on it
// for the current window size, where the layout rules say.

#include "app/menu_looks.h"
#include "app/t_main.h"
#include "rules/bgr_colour.h"
#include "rules/game_ini_keys.h"
#include "rules/screen_layout.h"

#include <limits>

namespace {

using rules::keys::kMain;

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
    for (const MenuLook& look : kMenuLooks)
        image(QString::fromLatin1(look.image)).loadFromFile(GetINIString(kMain, QString::fromLatin1(look.key)));
    ShowButtonState(QStringLiteral("Close"), 0);

    const auto places = rules::menuLayout(panel(QStringLiteral("paMenu")).size());
    const char* const buttons[] = {"imGame1Sel", "imGame2Sel", "imGame3Sel", "imGame4Sel"};
    for (int game = 0; game < 4; ++game)
        image(QString::fromLatin1(buttons[game])).setGeometry(places[game]);
    for (int look = 1; look <= 3; ++look)
        image(QStringLiteral("imClose%1").arg(look)).setGeometry(places[4]);
}

void T_Main::prepareGameScreen(int game)
{
    auto& back = image(QStringLiteral("imGame%1Back").arg(game));
    back.loadFromFile(GetINIString(kMain, rules::keys::buttonKey(QStringLiteral("Back"))));
    back.tag = 0;
    back.setGeometry(rules::backButtonRect(game, panel(QStringLiteral("paMenu")).size()));
}

void T_Main::prepareChangeButton()
{
    auto& change = image(QStringLiteral("imGame4Change"));
    change.loadFromFile(GetINIString(kMain, rules::keys::buttonKey(QStringLiteral("Change"))));
    change.setGeometry(rules::changeButtonRect(panel(QStringLiteral("paMenu")).size()));
}

void T_Main::prepareInformationScreen()
{
    const rules::InformationLayout places = rules::informationLayout(panel(QStringLiteral("paInfo")).size());
    image(QStringLiteral("imGame")).setGeometry(places.title);

    auto& yes = image(QStringLiteral("imYes"));
    yes.loadFromFile(GetINIString(kMain, rules::keys::buttonKey(QStringLiteral("Yes"))));
    yes.tag = 0;
    yes.setGeometry(places.yes);

    // Ok stands exactly where No stands: one is shown on the information
    // screen, the other on the result screen.
    for (const char* name : {"No", "Ok"}) {
        auto& button = image(QStringLiteral("im%1").arg(QLatin1String(name)));
        button.loadFromFile(GetINIString(kMain, rules::keys::buttonKey(QLatin1String(name))));
        button.tag = 0;
        button.setGeometry(places.no);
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
    const rules::Rgb color = rules::rgbFromBgr(GetINIInteger(kMain, QStringLiteral("TextColor")));
    text.setColor(QColor(color.red, color.green, color.blue));
    text.setGeometry(places.text);
}
