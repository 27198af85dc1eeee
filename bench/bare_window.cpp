// The start-up baselines: a bare frameless Qt window of the game window's size,
// shown the same way, painted once and closed; with `--photo FILE` it first
// decodes that photo with Qt's reader and paints it smoothly scaled to the
// window, as any Qt program with a photo background does at the least.
// Start-up of the game is measured against these programs started the same
// way in the same run.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {

class BareWindow : public QWidget {
public:
    explicit BareWindow(QImage photo) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), photo_(std::move(photo))
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (photo_.isNull())
            painter.fillRect(rect(), QColor(90, 140, 200));
        else
            painter.drawImage(0, 0, photo_.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        // Stay a moment so an observer outside can see the first frame.
        QTimer::singleShot(2000, qApp, &QApplication::quit);
    }

private:
    QImage photo_;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const qsizetype photo = arguments.indexOf(QStringLiteral("--photo"));
    BareWindow window(photo > 0 && photo + 1 < arguments.size() ? QImage(arguments[photo + 1]) : QImage());
    const QSize desktop = QGuiApplication::primaryScreen()->virtualGeometry().size();
    window.resize(desktop.width() - 50, desktop.height() - 70);
    window.move(25, 35);
    window.show();
    return application.exec();
}
