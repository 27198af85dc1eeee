#include "app/t_main.h"

#include "app/play_journal.h"
#include "platform/dispatch.h"
#include "platform/pictures/picture_service.h"
#include "ui/answer_feedback.h"
#include "ui/player_access.h"

#include <QGuiApplication>
#include <stdexcept>

using platform::Image;
using platform::Label;
using platform::Panel;
using platform::Timer;

namespace {

// Design geometry: every control on a 50-pixel grid with 10-pixel gaps. All of
// it is replaced before it is seen, except the Back buttons' height, which
// the first tile layout of each game reads.
QRect designCell(int index, int width = 50)
{
    return QRect(10 + (index % 5) * 60, 10 + (index / 5) * 60, width, 50);
}

template <typename T> T& require(T* component, const QString& name)
{
    if (!component)
        throw std::logic_error("no component named " + name.toStdString());
    return *component;
}

} // namespace

T_Main::T_Main(MainWindowServices services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), services_(std::move(services))
{
    setObjectName(QStringLiteral("_Main"));
    // NOTE: the window's own caption, "[Main Menu]", is never seen, as the
    // window has no title bar. Task bars and window lists show the window's
    // title, which must be the application's title alone; Qt would show the
    // caption joined to it ("[Main Menu] — Игра").
    setWindowTitle(QGuiApplication::applicationDisplayName());
    QFont windowFont(QStringLiteral("Tahoma"));
    windowFont.setPointSize(8);
    setFont(windowFont);
    resize(309, 257);
    createComponents();
    access_ = std::make_unique<PlayerAccess>(*this);
    feedback_ = std::make_unique<AnswerFeedback>(*this, access_->speech().sounds());
    playJournal_ = std::make_unique<PlayJournal>(*this, services_.journal, services_.child, services_.iniPath);
}

T_Main::~T_Main()
{
    // A play under way when the window closes is recorded as left.
    playJournal_->playLeft();
    // Nothing decoded for this window is wanted once it is gone.
    services_.pictures.cancel();
}

Panel* T_Main::addPanel(const QString& name)
{
    auto* panel = new Panel(name, this);
    panel->setGeometry(rect());
    components_.add(panel);
    return panel;
}

Image* T_Main::addImage(Panel* panel, const QString& name, int tag, QRect design)
{
    auto* image = new Image(name, panel, services_.pictures, tag);
    image->setGeometry(design);
    components_.add(image);
    return image;
}

void T_Main::createComponents()
{
    const auto move = [this](Image* sender) { ButtonMouseMove(sender); };
    const auto click = [this](Image* sender) { ButtonClick(sender); };
    const auto button = [&](Image* image) {
        image->onClick = click;
        image->onMouseMove = move;
    };
    const auto background = [&](Panel* panel, const QString& name) {
        Image* image = addImage(panel, name, 0, panel->rect());
        image->onMouseMove = move;
    };

    // Panels stack in creation order, the last one on top.
    Panel* game2 = addPanel(QStringLiteral("paGame2"));
    Panel* game3 = addPanel(QStringLiteral("paGame3"));
    Panel* game4 = addPanel(QStringLiteral("paGame4"));
    Panel* info = addPanel(QStringLiteral("paInfo"));
    Panel* menu = addPanel(QStringLiteral("paMenu"));
    Panel* game1 = addPanel(QStringLiteral("paGame1"));

    background(menu, QStringLiteral("imMenu"));
    const char* menuButtons[] = {"imGame3Sel", "imGame4Sel", "imClose1", "imGame2Sel",
                                 "imGame1Sel", "imClose2",   "imClose3"};
    int cell = 0;
    for (const char* name : menuButtons)
        button(addImage(menu, QString::fromLatin1(name), 0, designCell(cell++)));

    background(game1, QStringLiteral("imGame1"));
    cell = 0;
    for (int tile : {1, 2, 3, 6, 4, 7, 8, 9}) {
        Image* image = addImage(game1, QStringLiteral("imGame1%1").arg(tile), tile, designCell(cell++));
        image->onClick = [this](Image* sender) { imGame1Click(sender); };
    }
    button(addImage(game1, QStringLiteral("imGame1Back"), 0, designCell(cell++, 170)));
    Image* sample = addImage(game1, QStringLiteral("imGame15"), 5, designCell(cell++));
    sample->onMouseDown = [this](Image* sender) { imGame15MouseDown(sender); };
    sample->onMouseMove = [this](Image* sender) { imGame15MouseMove(sender); };
    sample->onMouseUp = [this](Image* sender) { imGame15MouseUp(sender); };

    const auto tileScreen = [&](Panel* panel, int game, std::initializer_list<int> tiles, int backWidth) {
        background(panel, QStringLiteral("imGame%1").arg(game));
        int index = 0;
        for (int tile : tiles)
            addImage(panel, QStringLiteral("imGame%1%2").arg(game).arg(tile), tile, designCell(index++))->onClick =
                click;
        button(addImage(panel, QStringLiteral("imGame%1Back").arg(game), 0, designCell(index, backWidth)));
        return index + 1;
    };
    tileScreen(game2, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 170);
    tileScreen(game3, 3, {1, 2, 3, 4}, 110);
    const int changeCell = tileScreen(game4, 4, {2, 1, 3, 4}, 110);
    button(addImage(game4, QStringLiteral("imGame4Change"), 0, designCell(changeCell)));

    background(info, QStringLiteral("imInfo"));
    auto* result = new Label(QStringLiteral("laResult"), info);
    result->setGeometry(designCell(0, 170));
    QFont labelFont(QStringLiteral("Comic Sans MS"));
    labelFont.setPixelSize(16);
    result->setFont(labelFont);
    result->setColor(palette().color(QPalette::WindowText));
    components_.add(result);
    button(addImage(info, QStringLiteral("imYes"), 0, designCell(5)));
    button(addImage(info, QStringLiteral("imNo"), 0, designCell(6)));
    button(addImage(info, QStringLiteral("imOk"), 0, designCell(7)));
    addImage(info, QStringLiteral("imGame"), 0, designCell(8));

    auto* mainTimer = new Timer(QStringLiteral("tmMain"), services_.clock, this);
    mainTimer->onTick = [this](Timer* sender) { TimerAction(sender); };
    components_.add(mainTimer);
    auto* pressTimer = new Timer(QStringLiteral("tmBPress"), services_.clock, this);
    pressTimer->setInterval(500);
    pressTimer->onTick = [this](Timer* sender) { ButtonAction(sender); };
    components_.add(pressTimer);

    if (services_.predecodeCatalogue) {
        for (QObject* screen : firstPaintWatched())
            screen->installEventFilter(this);
    }
}

Image& T_Main::image(const QString& name) const
{
    return require(components_.find<Image>(name), name);
}
Panel& T_Main::panel(const QString& name) const
{
    return require(components_.find<Panel>(name), name);
}
Label& T_Main::label(const QString& name) const
{
    return require(components_.find<Label>(name), name);
}
Timer& T_Main::timer(const QString& name) const
{
    return require(components_.find<Timer>(name), name);
}

void T_Main::setClientSize(int width, int height)
{
    resize(width, height);
    // Panels fill the window and their background images fill the panels; set
    // both now so that layout code reads the new size before any resize event.
    for (QObject* child : children()) {
        if (auto* screen = qobject_cast<Panel*>(child)) {
            screen->setGeometry(0, 0, width, height);
            if (auto* background = screen->findChild<Image*>(QString(), Qt::FindDirectChildrenOnly))
                background->setGeometry(0, 0, width, height);
        }
    }
}

void T_Main::setVisible(bool visible)
{
    if (visible && !shownOnce_) {
        shownOnce_ = true;
        platform::dispatchEvent([this] { FormShow(); });
        placeCentredOnDesktop();
        if (coversDesktop())
            setWindowState(windowState() | Qt::WindowFullScreen);
    }
    QWidget::setVisible(visible);
}

void T_Main::placeCentredOnDesktop()
{
    const QSize desktop = services_.desktopSize();
    move(std::max(0, (desktop.width() - width()) / 2), std::max(0, (desktop.height() - height()) / 2));
}

bool T_Main::coversDesktop() const
{
    return GetINIInteger(QStringLiteral("Main"), QStringLiteral("FullScreen")) == 1;
}

QSize T_Main::clientSizeOnDesktop(QSize desktop) const
{
    // Without the kiosk a margin of the desktop stays free around the window.
    if (coversDesktop())
        return desktop;
    return {desktop.width() - 50, desktop.height() - 70};
}

void T_Main::imGame15MouseDown(Image*)
{
}
void T_Main::imGame15MouseMove(Image*)
{
}
void T_Main::imGame15MouseUp(Image*)
{
}
