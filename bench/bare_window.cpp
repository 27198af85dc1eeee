// The start-up baseline: a bare frameless Qt window of the game window's size,
// shown the same way, painted once and closed. Start-up of the game is
// measured against this program started the same way in the same run.
#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {

class BareWindow : public QWidget {
public:
    BareWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), QColor(90, 140, 200));
        // Stay a moment so an observer outside can see the first frame.
        QTimer::singleShot(2000, qApp, &QApplication::quit);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    BareWindow window;
    const QSize desktop = QGuiApplication::primaryScreen()->virtualGeometry().size();
    window.resize(desktop.width() - 50, desktop.height() - 70);
    window.move(25, 35);
    window.show();
    return application.exec();
}
