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

// A child's one game at a glance: how much it was played, how often the
// first choice was right, and the same share for each of the last weeks,
// the oldest first, ending with the week of the day asked about.
struct GameOverview {
    int game = 0;
    int plays = 0;
    int tasks = 0;
    double firstTryShare = 0;
    QList<WeekFigures> weeks;
};

// A wrong choice with the categories of both pictures, how often it was made.
struct CategorisedMiss {
    QString answerFile, answerItem, answerCategory;
    QString chosenFile, chosenItem, chosenCategory;
    int times = 0;
};

} // namespace journal
