#pragma once

#include "platform/picture.h"
#include "platform/stretched_pictures.h"

#include <QColor>
#include <QHash>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

namespace platform {

class PictureService;
struct PictureArrival;

// Bounds set one property at a time, as the layout code computes them.
void setLeft(QWidget& widget, int left);
void setTop(QWidget& widget, int top);
void setWidth(QWidget& widget, int width);
void setHeight(QWidget& widget, int height);

// A screen: fills the window, coloured like a button face where no picture
// covers it. Its tag holds state of the owner.
class Panel : public QWidget {
    Q_OBJECT

public:
    Panel(const QString& name, QWidget* parent);
    int tag = 0;
};

// A picture stretched to the image's bounds, without keeping proportions. An
// image without a picture draws nothing. Mouse events go to the handlers with
// the image as sender; a click is a left press and release on the image.
class Image : public QWidget {
    Q_OBJECT

public:
    using Handler = std::function<void(Image*)>;

    Image(const QString& name, QWidget* parent, PictureService& pictures, int tag = 0);

    int tag = 0;
    Handler onClick;
    Handler onMouseMove;
    Handler onMouseDown;
    Handler onMouseUp;

    // Loads a picture file for the image's current size. On failure the image
    // keeps the picture it had and PictureLoadError propagates. A metafile
    // not drawn yet is drawn away from the interface thread: the image shows
    // nothing until it comes, and a failure then is reported as any load's,
    // or, when `ifFailedLater` is given, handled by it instead.
    void loadFromFile(const QString& path, std::function<void()> ifFailedLater = {});
    // True while a picture asked for is still being drawn.
    bool awaitsPicture() const { return awaited_ != 0; }
    void setPicture(const Picture& picture);
    const Picture& picture() const { return picture_; }
    bool hasPicture() const { return !picture_.isNull(); }

    // Draws one line of text at the top-left corner of the picture, in the
    // default font at `pointSize` on a 96 dpi screen, whatever resolution the
    // picture's file states. An image without a picture first gets a blank one
    // of its own size.
    void drawTextOnPicture(const QString& text, int pointSize);

    // Starts stretching the picture to the image's size on a worker, for its
    // next paint; a screen about to be shown for the first time is then
    // painted sooner.
    void prepareStretch();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void fire(const Handler& handler);
    // Asks the service for the picture at `path`; nullopt when it comes
    // later, and then a failure is reported if `reportFailure`.
    std::optional<Picture> loadOrAwait(const QString& path, bool reportFailure);
    void arrive(unsigned long request, const PictureArrival& arrival);
    void refreshScaledPixmap();
    void pictureChanged();
    void coverWhatLiesUnder();

    bool needsSharperDecode() const;

    PictureService& pictures_;
    Picture picture_;
    std::shared_ptr<const QPixmap> scaled_;
    StretchedPictures::Ahead stretchAhead_;
    bool leftPressed_ = false;
    // The request whose picture is awaited, 0 when none: a later load makes
    // an earlier one's picture unwanted.
    unsigned long awaited_ = 0;
    unsigned long lastRequest_ = 0;
    bool awaitedReportsFailure_ = false;
    std::function<void()> ifAwaitedFails_;
};

// Text over the screen's picture: centred, wrapped at word boundaries, cut at
// the bottom edge; "&" underlines the next character and "&&" draws one "&".
class Label : public QWidget {
    Q_OBJECT

public:
    Label(const QString& name, QWidget* parent);

    const QString& text() const { return text_; }
    void setText(const QString& text);
    const QColor& color() const { return color_; }
    void setColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QColor color_ {Qt::black};
};

// Components found by the names the program composes at run time. Names are
// compared exactly.
class ComponentRegistry {
public:
    void add(QObject* component) { byName_.insert(component->objectName(), component); }
    template <typename T> T* find(const QString& name) const { return qobject_cast<T*>(byName_.value(name)); }

private:
    QHash<QString, QObject*> byName_;
};

} // namespace platform
