#include "ui/player_access.h"

#include "app/t_main.h"
#include "config/access_settings.h"
#include "games/shown_item.h"
#include "platform/dispatch.h"
#include "rules/game_ini_keys.h"
#include "rules/screens.h"
#include "ui/focus_frame.h"
#include "ui/focus_order.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopeGuard>

namespace {

const auto& kPanels = rules::kScreenPanels;

int screenOf(const QObject& panel)
{
    for (int screen = 0; screen < 6; ++screen) {
        if (panel.objectName() == QLatin1String(kPanels[screen]))
            return screen;
    }
    return -1;
}

// Runs one step of the focus unless one is already running: a step that
// fails shows an error message, and the scanning must not pile up more
// while it is open.
class Guard {
public:
    explicit Guard(bool& busy) : busy_(busy), entered_(!busy) { busy_ = true; }
    ~Guard()
    {
        if (entered_)
            busy_ = false;
    }
    bool entered() const { return entered_; }

private:
    bool& busy_;
    bool entered_;
};

} // namespace

PlayerAccess::PlayerAccess(T_Main& window)
    : window_(window),
      speech_(window),
      scanTimer_(QStringLiteral("tmScan"), window.clock()),
      longPressTimer_(QStringLiteral("tmLongPress"), window.clock())
{
    longPressTimer_.setInterval(kLongPressMs);
    longPressTimer_.onTick = [this](platform::Timer* timer) {
        timer->setEnabled(false);
        longPressed();
    };
    window.installEventFilter(this);
    for (QWidget* widget : window.findChildren<QWidget*>())
        widget->installEventFilter(this);
    frame_ = new FocusFrame(&window);
    scanTimer_.onTick = [this](platform::Timer*) {
        const Guard guard(busy_);
        if (guard.entered())
            step(+1);
    };
}

PlayerAccess::~PlayerAccess() = default;

bool PlayerAccess::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        if (!event->spontaneous() && qobject_cast<platform::Panel*>(watched))
            screenShown(screenOf(*watched));
        if (watched == frame_->framed())
            frame_->follow();
        return false;
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
        if (watched == frame_->framed())
            frame_->follow();
        return false;
    case QEvent::KeyPress:
        return keyPressed(static_cast<const QKeyEvent&>(*event));
    case QEvent::MouseMove:
        if (auto* image = qobject_cast<platform::Image*>(watched)) {
            if (engaged_)
                pointerMovedOnto(*image);
            else
                speech_.sounds().pointerOver(*image);
        }
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        return mouseEvent(event->type(), static_cast<const QMouseEvent&>(*event));
    default:
        return false;
    }
}

bool PlayerAccess::keyPressed(const QKeyEvent& key)
{
    const Guard guard(busy_);
    if (!guard.entered())
        return false;
    switch (key.key()) {
    case Qt::Key_Tab:
        step(+1);
        break;
    case Qt::Key_Backtab:
        step(-1);
        break;
    case Qt::Key_Left:
        stepToward({-1, 0});
        break;
    case Qt::Key_Right:
        stepToward({1, 0});
        break;
    case Qt::Key_Up:
        stepToward({0, -1});
        break;
    case Qt::Key_Down:
        stepToward({0, 1});
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // A held key repeats; a held mouse button does not click again.
        if (!key.isAutoRepeat())
            selectFocused();
        break;
    case Qt::Key_Escape:
        pressLeavingButton();
        return true;
    default:
        return false;
    }
    restartScanning();
    return true;
}

bool PlayerAccess::mouseEvent(QEvent::Type type, const QMouseEvent& mouse)
{
    // With scanning on, a click anywhere is the switch: it selects the
    // focused item, whatever lies under the pointer.
    if (type == QEvent::MouseButtonRelease) {
        if (menuPressHeld_ && mouse.button() == Qt::LeftButton) {
            // A press on the menu chooses on its release, unless it was held
            // long enough to end the program.
            menuPressHeld_ = false;
            longPressTimer_.setEnabled(false);
            const Guard guard(busy_);
            if (guard.entered()) {
                selectFocused();
                restartScanning();
            }
            return true;
        }
        const bool swallow = swallowRelease_ && mouse.button() == Qt::LeftButton;
        swallowRelease_ = swallowRelease_ && !swallow;
        return swallow;
    }
    if (scanInterval_ == 0 || mouse.button() != Qt::LeftButton)
        return false;
    if (screen_ == 0 && type == QEvent::MouseButtonPress) {
        // NOTE: on the menu a click is both the switch and, held, the
        // adult's way out, since Close cannot be clicked while the click is
        // the switch. The focus waits while the switch is down.
        menuPressHeld_ = true;
        scanTimer_.setEnabled(false);
        longPressTimer_.setEnabled(false);
        longPressTimer_.setEnabled(true);
        return true;
    }
    const Guard guard(busy_);
    if (guard.entered()) {
        selectFocused();
        restartScanning();
    }
    swallowRelease_ = true;
    return true;
}

void PlayerAccess::screenShown(int screen)
{
    screen_ = screen;
    focused_.clear();
    frame_->release();
    scanInterval_ =
        access_settings::scanInterval(window_.GetINIInteger(access_settings::section(), rules::keys::kScanInterval));
    speech_.screenShown(screen);
    restartScanning();
}

void PlayerAccess::tileChosen(const platform::Image& tile)
{
    speech_.sounds().tileChosen(shownItem(tile));
}

void PlayerAccess::pointerMovedOnto(platform::Image& image)
{
    // The image's own handler gives a button its hovered look; here the
    // focus only follows, so that the next key goes on from there.
    const QString item = focus_order::itemOf(image);
    if (item == focused_)
        return;
    if (focus_order::itemsOf(window_, screen_).contains(item)) {
        focused_ = item;
        if (focus_order::isTile(item)) {
            frameTile(image);
            speech_.pictureFocused(image);
        } else {
            frame_->release();
        }
    } else if (image.objectName() == focus_order::backgroundOf(screen_)) {
        focused_.clear();
        frame_->release();
    }
}

void PlayerAccess::step(int by)
{
    const QStringList items = focus_order::itemsOf(window_, screen_);
    if (items.isEmpty())
        return;
    const qsizetype at = items.indexOf(focused_);
    if (at < 0)
        focus(items.first()); // the first key press on a screen focuses its first item
    else
        focus(items[(at + by + items.size()) % items.size()]);
}

void PlayerAccess::stepToward(QPoint direction)
{
    const QStringList items = focus_order::itemsOf(window_, screen_);
    if (!items.contains(focused_))
        step(+1);
    else
        focus(focus_order::nearestInDirection(window_, items, focused_, direction));
}

void PlayerAccess::focus(const QString& item)
{
    engaged_ = true;
    if (item.isEmpty() || item == focused_)
        return;
    focused_ = item;
    platform::Image* image = focus_order::imageOf(window_, item);
    if (focus_order::isTile(item)) {
        // On its way to a tile the pointer crosses the background, which
        // gives every button its normal look back.
        hoverOver(window_.image(focus_order::backgroundOf(screen_)));
        frameTile(*image);
        speech_.pictureFocused(*image);
    } else {
        // While the focus moves by itself, a player with a switch follows it
        // from afar: a button then gets the tiles' strong frame as well as its
        // hovered look, which alone is easily missed.
        if (scanInterval_ != 0)
            frameTile(*image);
        else
            frame_->release();
        hoverOver(*image);
        speech_.buttonFocused(item);
    }
}

void PlayerAccess::frameTile(platform::Image& tile)
{
    const QString section = access_settings::section();
    frame_->frame(tile, access_settings::focusColor(window_.GetINIString(section, rules::keys::kFocusColor)),
                  access_settings::focusWidth(window_.GetINIInteger(section, rules::keys::kFocusWidth)));
}

void PlayerAccess::hoverOver(platform::Image& image)
{
    if (image.onMouseMove)
        platform::dispatchEvent([&] { image.onMouseMove(&image); });
}

void PlayerAccess::selectFocused()
{
    if (!focus_order::itemsOf(window_, screen_).contains(focused_)) {
        step(+1);
        return;
    }
    click(focused_);
}

void PlayerAccess::click(const QString& item)
{
    platform::Image* image = focus_order::imageOf(window_, item);
    if (!image || !image->onClick)
        return;
    selectingBy_ = scanInterval_ != 0 ? journal::Input::Switch : journal::Input::Keyboard;
    const auto byMouseAgain = qScopeGuard([this] { selectingBy_ = journal::Input::Mouse; });
    platform::dispatchEvent([&] { image->onClick(image); });
}

void PlayerAccess::pressLeavingButton()
{
    // Escape leaves a game, an information screen or a result, as Back, No
    // and Ok do. On the menu it does nothing, so no child closes the program
    // by accident, except while scanning leaves Close out: then it is the
    // one way out left to the adult at the keyboard, as a click is the switch.
    QString button;
    if (screen_ == 0 && !focus_order::closeInOrder(window_))
        button = focus_order::closeButton();
    if (screen_ >= 1 && screen_ <= 4)
        button = QStringLiteral("imGame%1Back").arg(screen_);
    for (const char* answer : {"imNo", "imOk"}) {
        if (screen_ == 5 && !window_.image(QLatin1String(answer)).isHidden())
            button = QLatin1String(answer);
    }
    if (button.isEmpty())
        return;
    focus(button);
    click(button);
    restartScanning();
}

void PlayerAccess::longPressed()
{
    if (!menuPressHeld_ || screen_ != 0)
        return;
    menuPressHeld_ = false;
    swallowRelease_ = true; // the release that ends the long press chooses nothing
    const Guard guard(busy_);
    if (!guard.entered())
        return;
    focus(focus_order::closeButton());
    click(focus_order::closeButton());
}

void PlayerAccess::restartScanning()
{
    // The focus moves on a whole interval after every key press and screen
    // change, so a choice just made is not carried away at once.
    scanTimer_.setEnabled(false);
    if (!engaged_ || scanInterval_ == 0)
        return;
    scanTimer_.setInterval(scanInterval_);
    scanTimer_.setEnabled(true);
}
