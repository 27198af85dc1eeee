#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

// A thick rounded outline around the focused tile, drawn just outside it so
// the picture stays whole. It lies over the tile's screen and lets the
// pointer through to what is under it.
class FocusFrame final : public QWidget {
public:
    explicit FocusFrame(QWidget* parent);

    // Frames `tile` in the colour and width given, following it from now on
    // when it moves, grows or hides (see follow()).
    void frame(QWidget& tile, const QColor& colour, int width);
    void release();
    // Takes on the tile's bounds and visibility again.
    void follow();

    const QWidget* framed() const { return tile_; }
    const QColor& colour() const { return colour_; }
    int frameWidth() const { return width_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QWidget> tile_;
    QColor colour_;
    int width_ = 0;
};
