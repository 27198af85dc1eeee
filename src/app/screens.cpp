// Start-up and the switch between the six screens.

#include "app/t_main.h"

namespace {

const char* const kPanels[] = {"paMenu", "paGame1", "paGame2", "paGame3", "paGame4", "paInfo"};
const char* const kBackgrounds[] = {"imMenu", "imGame1", "imGame2", "imGame3", "imGame4", "imInfo"};

} // namespace

void T_Main::FormShow()
{
    random().seed(static_cast<std::uint64_t>(clock().nowMs()));
    const QSize desktop = services_.desktopSize();
    setClientSize(desktop.width() - 50, desktop.height() - 70);
    decodeFirstFrameAhead();
    for (const char* name : kBackgrounds)
        image(QString::fromLatin1(name)).loadFromFile(GetINIString(QStringLiteral("Main"), QStringLiteral("BackGroundPicture")));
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
    for (int number = 0; number < 6; ++number)
        panel(QString::fromLatin1(kPanels[number])).setVisible(number == screen);
    // The player now looks at this screen for a while.
    predecodeCatalogue();
}
