#pragma once

#include "app/t_main.h"
#include "platform/clock.h"
#include "platform/pictures/picture_service.h"

#include <QObject>
#include <atomic>
#include <memory>

namespace journal {
class JournalWriter;
}

namespace bench {

// The desktop of the figures: a full-HD monitor, so the window is 1870 by 1010.
inline const QSize kDesktop(1920, 1080);

// Counts paint events of every widget in the application.
class PaintCounter : public QObject {
public:
    PaintCounter();
    ~PaintCounter() override;
    long paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The main window on a manual clock, shown and exposed, its menu painted;
// decoding the catalogue in the background as the program does when asked,
// and recording the plays when given a journal.
struct ShownWindow {
    explicit ShownWindow(const QString& iniPath, bool predecodeCatalogue = false,
                         journal::JournalWriter* journal = nullptr);
    platform::ManualClock clock {1000};
    platform::PictureService pictures;
    // How often the window read a Game.ini value from the file.
    std::atomic<long> iniReads {0};
    std::unique_ptr<T_Main> window;
};

// Delivers what is pending, paints included, as the event loop would next.
void paintPending();

} // namespace bench
