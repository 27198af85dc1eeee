#include "platform/components.h"

#include "platform/dispatch.h"
#include "platform/load_error.h"
#include "platform/pictures/picture_service.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <utility>
#include <QPainter>

namespace platform {

namespace {

// The screen resolution the games were made for.
constexpr double kDesignPixelsPerInch = 96.0;

} // namespace

void setLeft(QWidget& widget, int left)
{
    widget.move(left, widget.y());
}
void setTop(QWidget& widget, int top)
{
    widget.move(widget.x(), top);
}
void setWidth(QWidget& widget, int width)
{
    widget.resize(width, widget.height());
}
void setHeight(QWidget& widget, int height)
{
    widget.resize(widget.width(), height);
}

Panel::Panel(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
}

Image::Image(const QString& name, QWidget* parent, PictureService& pictures, int tag)
    : QWidget(parent), tag(tag), pictures_(pictures)
{
    setObjectName(name);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void Image::loadFromFile(const QString& path, std::function<void()> ifFailedLater)
{
    // Until a picture drawn elsewhere comes, the image shows nothing rather
    // than the picture of the item it stood for before.
    setPicture(loadOrAwait(path, true).value_or(Picture {}));
    ifAwaitedFails_ = awaited_ != 0 ? std::move(ifFailedLater) : nullptr;
}

std::optional<Picture> Image::loadOrAwait(const QString& path, bool reportFailure)
{
    // A new request makes any earlier one unwanted, even when it fails.
    const unsigned long request = ++lastRequest_;
    awaited_ = 0;
    ifAwaitedFails_ = nullptr;
    const QPointer<Image> self(this);
    std::optional<Picture> now = pictures_.loadOrDrawLater(path, size(), [self, request](PictureArrival arrival) {
        // On a helper thread: the image is only reached on its own thread,
        // through the application, which outlives it.
        if (QCoreApplication* application = QCoreApplication::instance()) {
            QMetaObject::invokeMethod(
                application,
                [self, request, arrival = std::move(arrival)] {
                    if (self)
                        self->arrive(request, arrival);
                },
                Qt::QueuedConnection);
        }
    });
    if (!now) {
        awaited_ = request;
        awaitedReportsFailure_ = reportFailure;
    }
    return now;
}

void Image::arrive(unsigned long request, const PictureArrival& arrival)
{
    if (request != awaited_)
        return;
    awaited_ = 0;
    if (arrival.picture) {
        setPicture(*arrival.picture);
    } else if (arrival.error && awaitedReportsFailure_) {
        if (const std::function<void()> instead = std::exchange(ifAwaitedFails_, nullptr))
            dispatchEvent(instead);
        else // reported as the load's own failure would have been
            dispatchEvent([&] { throw *arrival.error; });
    }
}

void Image::setPicture(const Picture& picture)
{
    picture_ = picture;
    pictureChanged();
}

void Image::pictureChanged()
{
    scaled_.reset();
    stretchAhead_.reset();
    coverWhatLiesUnder();
    update();
}

void Image::coverWhatLiesUnder()
{
    // A picture without transparency covers the whole image, so what lies
    // under it (the screen's fill, a background under a button) is not
    // painted first: for a screen-sized background that is a whole window
    // filled in vain at every repaint.
    setAttribute(Qt::WA_OpaquePaintEvent, !picture_.isNull() && !picture_.pixels.hasAlphaChannel());
}

void Image::drawTextOnPicture(const QString& text, int pointSize)
{
    if (picture_.isNull()) {
        picture_ = Picture {};
        picture_.pixels = QImage(std::max(width(), 1), std::max(height(), 1), QImage::Format_RGB32);
        picture_.pixels.fill(Qt::white);
    }
    QPainter painter(&picture_.pixels);
    QFont font = painter.font();
    // NOTE: a painter on a picture converts points with the resolution the
    // picture's file states (a bitmap saved at 72 dpi would get 30-pixel text
    // for 30 points, one at 300 dpi 125-pixel text). The games were drawn for
    // 96 pixels per inch, so 30 points are 40 of the picture's pixels.
    font.setPixelSize(qRound(pointSize * kDesignPixelsPerInch / 72.0));
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(QPoint(0, 0), picture_.pixels.size()), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     text);
    painter.end();
    // Text drawn on the pixels must not be lost to a sharper decode later.
    picture_.reduced = false;
    pictureChanged();
}

bool Image::needsSharperDecode() const
{
    // NOTE: the picture was decoded for a smaller place; decode it again for
    // this size. A picture shown at most an eighth larger is stretched instead,
    // so a picked tile of the pair game, grown by a few pixels, costs no decode.
    const QSize shown = size();
    const QSize held = picture_.pixels.size();
    const bool muchLarger = shown.width() * 8 > held.width() * 9 || shown.height() * 8 > held.height() * 9;
    return picture_.reduced && !picture_.sourcePath.isEmpty() && muchLarger;
}

void Image::prepareStretch()
{
    // A picture to be decoded again is stretched only once that is done.
    if (picture_.isNull() || size().isEmpty() || needsSharperDecode() || stretchAhead_ ||
        (scaled_ && scaled_->size() == size()))
        return;
    stretchAhead_ = pictures_.stretched().stretchAhead(picture_.pixels, size());
}

void Image::refreshScaledPixmap()
{
    // If the file has gone meanwhile, keep showing what we have; a sharper
    // metafile drawn elsewhere replaces it when it comes.
    if (needsSharperDecode()) {
        try {
            if (std::optional<Picture> sharper = loadOrAwait(picture_.sourcePath, false)) {
                picture_ = *sharper;
                coverWhatLiesUnder();
            } else {
                picture_.reduced = false;
            }
        } catch (const LoadError&) {
            picture_.reduced = false;
        }
    }
    scaled_ = pictures_.stretched().get(picture_.pixels, size());
    stretchAhead_.reset();
}

void Image::paintEvent(QPaintEvent*)
{
    if (picture_.isNull() || width() <= 0 || height() <= 0)
        return;
    if (!scaled_ || scaled_->size() != size())
        refreshScaledPixmap();
    QPainter painter(this);
    // Out of memory for the stretched copy: an opaque image must still paint
    // every pixel, so it shows the screen's colour.
    if (scaled_->isNull() && testAttribute(Qt::WA_OpaquePaintEvent))
        painter.fillRect(rect(), palette().button());
    painter.drawPixmap(0, 0, *scaled_);
}

void Image::fire(const Handler& handler)
{
    if (handler)
        dispatchEvent([&] { handler(this); });
}

void Image::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        leftPressed_ = true;
    fire(onMouseDown);
}

void Image::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A fast second click is a click of its own for a child, not a double click.
    mousePressEvent(event);
}

void Image::mouseReleaseEvent(QMouseEvent* event)
{
    fire(onMouseUp);
    if (event->button() != Qt::LeftButton || !leftPressed_)
        return;
    leftPressed_ = false;
    if (rect().contains(event->position().toPoint()))
        fire(onClick);
}

void Image::mouseMoveEvent(QMouseEvent*)
{
    fire(onMouseMove);
}

Label::Label(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
}

void Label::setText(const QString& text)
{
    text_ = text;
    update();
}

void Label::setColor(const QColor& color)
{
    color_ = color;
    update();
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(color_);
    painter.drawText(rect(), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic, text_);
}

} // namespace platform
