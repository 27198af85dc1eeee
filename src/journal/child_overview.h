#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace journal {

// One week (Monday to Sunday, local time) of one child's one game.
struct WeekFigures {
    QDate monday;
    int tasks = 0;
    double firstTryShare = 0; // 0 when no task was shown that week
};

// A child's one game of late, at a glance: in the weeks asked about, how
// often it was played, how many boards and how often the first choice was
// right, in all and week by week, the oldest week first, ending with the
// week of the day asked about.
struct GameOverview {
    int game = 0;
    int plays = 0; // started in the weeks
    int tasks = 0; // in the weeks
    double firstTryShare = 0; // in the weeks; 0 without a task
    QList<WeekFigures> weeks;
};

// A wrong choice with the categories of both pictures, how often it was made.
struct CategorisedMiss {
    QString answerFile, answerItem, answerCategory;
    QString chosenFile, chosenItem, chosenCategory;
    int times = 0;
};

} // namespace journal
