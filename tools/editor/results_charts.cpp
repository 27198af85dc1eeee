#include "results_charts.h"

#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QHBoxLayout>
#include <QLineSeries>
#include <QLocale>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace editor {
namespace {

constexpr qint64 kDayMs = 24LL * 60 * 60 * 1000;
constexpr int kMostDots = 90;

qreal noonOf(QDate day)
{
    return qreal(QDateTime(day, QTime(12, 0)).toMSecsSinceEpoch());
}

// A round top for the seconds axis a little above the slowest day.
double secondsTop(double slowest)
{
    // With no days, or only zero times, the axis still needs a height above zero.
    if (slowest <= 0)
        return 10;
    const double step = slowest <= 10 ? 2 : slowest <= 30 ? 5 : slowest <= 120 ? 10 : 60;
    // Adds a tenth, then rounds up to a whole step: for 12 seconds the step is 5, 13.2 / 5 is
    // 2.64, rounded up to 3, so the top is 15.
    return std::ceil(slowest * 1.1 / step) * step;
}

} // namespace

ResultsCharts::ResultsCharts(QWidget* parent) : QWidget(parent)
{
    firstTry_ = makeChart(tr("Solved at the first try, %"), QStringLiteral("%d"), QColor(0x2e, 0x7d, 0x32));
    medianSeconds_ = makeChart(tr("Median time to the right picture, seconds"), QStringLiteral("%.0f"),
                               QColor(0x15, 0x65, 0xc0));
    firstTry_.view->setObjectName(QStringLiteral("firstTryChart"));
    medianSeconds_.view->setObjectName(QStringLiteral("medianTimeChart"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(firstTry_.view);
    layout->addWidget(medianSeconds_.view);
}

ResultsCharts::Chart ResultsCharts::makeChart(const QString& title, const QString& valueFormat, const QColor& colour)
{
    Chart chart;
    auto* qchart = new QChart;
    qchart->setTitle(title);
    QFont titleFont = qchart->titleFont();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.15);
    titleFont.setBold(true);
    qchart->setTitleFont(titleFont);
    qchart->legend()->hide();
    qchart->setAnimationOptions(QChart::NoAnimation);
    qchart->setMargins(QMargins(4, 4, 8, 4));

    chart.series = new QLineSeries;
    QPen pen(colour);
    pen.setWidthF(2.5);
    chart.series->setPen(pen);
    chart.series->setPointsVisible(true);
    chart.series->setMarkerSize(8);
    qchart->addSeries(chart.series);

    chart.days = new QDateTimeAxis;
    chart.days->setFormat(QStringLiteral("d MMM"));
    chart.days->setTickCount(5);
    qchart->addAxis(chart.days, Qt::AlignBottom);
    chart.series->attachAxis(chart.days);

    chart.values = new QValueAxis;
    chart.values->setLabelFormat(valueFormat);
    chart.values->setMin(0);
    qchart->addAxis(chart.values, Qt::AlignLeft);
    chart.series->attachAxis(chart.values);

    chart.view = new QChartView(qchart);
    chart.view->setRenderHint(QPainter::Antialiasing);
    // The whole chart is drawn anew on each change: a partial repaint could
    // leave a marker of the child or game shown before on the screen.
    chart.view->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    chart.view->setMinimumSize(320, 220);
    return chart;
}

void ResultsCharts::showPoints(Chart& chart, const QList<QPointF>& points, double top)
{
    // A dot for each day while they can be told apart; over months of play
    // the line alone reads better.
    chart.series->setPointsVisible(points.size() <= kMostDots);
    chart.series->replace(points);
    chart.values->setRange(0, top);
    // May widen the range just set to reach round tick values, so `top` is a wish rather than an
    // exact limit.
    chart.values->applyNiceNumbers();
    if (points.isEmpty())
        return;
    // Half a day of room on each side, so that a single day is a point in the
    // middle rather than an empty axis.
    const qreal first = points.front().x(), last = points.back().x();
    chart.days->setRange(QDateTime::fromMSecsSinceEpoch(qint64(first) - kDayMs / 2),
                         QDateTime::fromMSecsSinceEpoch(qint64(last) + kDayMs / 2));
    const qint64 spanDays = (qint64(last) - qint64(first)) / kDayMs + 1;
    // One tick more than the days spanned puts ticks at day borders: 3 days get 4 ticks. A single
    // day gets 2, and from 5 days on the count stays at 6.
    chart.days->setTickCount(int(std::clamp<qint64>(spanDays + 1, 2, 6)));
}

void ResultsCharts::setDays(const QList<journal::DayFigures>& days)
{
    QList<QPointF> shares, seconds;
    shares.reserve(days.size());
    seconds.reserve(days.size());
    double slowest = 0;
    for (const journal::DayFigures& day : days) {
        shares.append({noonOf(day.day), day.firstTryShare * 100});
        const double median = day.medianMsToRight / 1000;
        seconds.append({noonOf(day.day), median});
        slowest = std::max(slowest, median);
    }
    const auto byDay = [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); };
    // showPoints takes the first and last points as the ends of the day axis, so the order matters
    // beyond the line itself.
    std::sort(shares.begin(), shares.end(), byDay);
    std::sort(seconds.begin(), seconds.end(), byDay);
    showPoints(firstTry_, shares, 100);
    showPoints(medianSeconds_, seconds, secondsTop(slowest));
}

QList<QPointF> ResultsCharts::firstTryPoints() const
{
    return firstTry_.series->points();
}

QList<QPointF> ResultsCharts::medianSecondsPoints() const
{
    return medianSeconds_.series->points();
}

} // namespace editor
