// Start-up and the switch between the six screens.

#include "app/t_main.h"
#include "rules/game_ini_keys.h"
#include "rules/screens.h"

void T_Main::FormShow()
{
    random().seed(static_cast<std::uint64_t>(clock().nowMs()));
    const QSize client = clientSizeOnDesktop(services_.desktopSize());
    setClientSize(client.width(), client.height());
    decodeFirstFrameAhead();
    for (const char* name : rules::kScreenBackgrounds)
        image(QString::fromLatin1(name)).loadFromFile(GetINIString(rules::keys::kMain, rules::keys::kBackground));
    // The first frame's pictures are stretched on a worker while the
    // window is being mapped, the background first.
    image(QStringLiteral("imMenu")).prepareStretch();
    ShowPanel(0);
    for (platform::Image* picture : panel(QStringLiteral("paMenu")).findChildren<platform::Image*>()) {
        if (!picture->isHidden())
            picture->prepareStretch();
    }
}

void T_Main::ShowPanel(int screen)
{
    PreparePanel(screen);
    for (int number = 0; number < rules::kScreenCount; ++number)
        panel(QString::fromLatin1(rules::kScreenPanels[number])).setVisible(number == screen);
    // The player now looks at this screen for a while.
    predecodeCatalogue();
}
