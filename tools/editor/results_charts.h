#pragma once

#include "journal/journal_reader.h"

#include <QList>
#include <QPointF>
#include <QWidget>

class QChart;
class QChartView;
class QDateTimeAxis;
class QLineSeries;
class QValueAxis;

namespace editor {

// A child's progress in one game over the days played, in two charts side by
// side: the share of tasks solved at the first try (percent) and the median
// time to the right picture (seconds). One point per day played.
class ResultsCharts : public QWidget {
    Q_OBJECT
public:
    explicit ResultsCharts(QWidget* parent = nullptr);

    void setDays(const QList<journal::DayFigures>& days);

    // The points drawn: x the day (milliseconds since 1970 at its noon), y
    // the percent or the seconds.
    QList<QPointF> firstTryPoints() const;
    QList<QPointF> medianSecondsPoints() const;

private:
    struct Chart {
        QChartView* view = nullptr;
        QLineSeries* series = nullptr;
        QDateTimeAxis* days = nullptr;
        QValueAxis* values = nullptr;
    };
    static Chart makeChart(const QString& title, const QString& valueFormat, const QColor& colour);
    static void showPoints(Chart& chart, const QList<QPointF>& points, double top);

    Chart firstTry_;
    Chart medianSeconds_;
};

} // namespace editor
