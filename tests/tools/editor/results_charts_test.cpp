// The progress charts drawn for one child and game after another: only the
// points of the days shown are on them, whatever was drawn before.

#include "editor/results_charts.h"

#include <QWidget>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

journal::DayFigures day(QDate date, double firstTryShare, double medianMs)
{
    return {date, 4, firstTryShare, medianMs};
}

// Separate blobs of the first-try line's colour in the chart: one per point
// when the points are too far apart to be joined by a line of one day.
int markBlobs(const QImage& image)
{
    const QColor line(0x2e, 0x7d, 0x32);
    const auto isLine = [&](int x, int y) {
        const QColor c = image.pixelColor(x, y);
        return std::abs(c.red() - line.red()) < 40 && std::abs(c.green() - line.green()) < 40 &&
            std::abs(c.blue() - line.blue()) < 40 && c.green() > c.red() + 40;
    };
    std::vector<bool> seen(std::size_t(image.width() * image.height()));
    int blobs = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (seen[std::size_t(y * image.width() + x)] || !isLine(x, y))
                continue;
            ++blobs;
            std::vector<QPoint> stack {{x, y}};
            seen[std::size_t(y * image.width() + x)] = true;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                for (const QPoint next : {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)}) {
                    if (next.x() < 0 || next.y() < 0 || next.x() >= image.width() || next.y() >= image.height())
                        continue;
                    const std::size_t at = std::size_t(next.y() * image.width() + next.x());
                    if (!seen[at] && isLine(next.x(), next.y())) {
                        seen[at] = true;
                        stack.push_back(next);
                    }
                }
            }
        }
    }
    return blobs;
}

// One child's single day at 60 % after another's at 75 % (or after two days,
// or after a game never played): the chart shows the one ring at 60 % alone.
TEST(ResultsCharts, showsOnlyTheDaysOfTheChildAndGameChosen)
{
    const QDate monday(2026, 3, 2);
    const QList<QList<journal::DayFigures>> before = {
        {day(monday, 0.75, 2000)},
        {day(monday.addDays(-9), 0.75, 3000), day(monday.addDays(-2), 0.9, 1000)},
        {},
    };
    for (const QList<journal::DayFigures>& first : before) {
        editor::ResultsCharts charts;
        charts.resize(900, 320);
        charts.show();
        charts.setDays(first);
        QTest::qWait(50);
        charts.grab();
        charts.hide();
        charts.setDays({day(monday.addDays(3), 0.6, 2500)});
        charts.show();
        QTest::qWait(50);
        auto* view = charts.findChild<QWidget*>(QStringLiteral("firstTryChart"));
        ASSERT_NE(view, nullptr);
        // What is on the screen, not a fresh drawing: a marker left behind
        // by an earlier drawing shows only there.
        const QImage shown = view->screen()
                                 ->grabWindow(view->window()->winId())
                                 .toImage()
                                 .copy(QRect(view->mapTo(view->window(), QPoint(0, 0)), view->size()));
        EXPECT_EQ(markBlobs(shown), 1) << "after " << first.size() << " day(s)";
        EXPECT_EQ(charts.firstTryPoints().size(), 1);
    }
}

} // namespace
