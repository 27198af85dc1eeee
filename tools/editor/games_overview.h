#pragma once

#include "journal/child_overview.h"

#include <QWidget>

class QLabel;
class QToolButton;

namespace editor {

// A child's four games of the last weeks side by side, read in a glance:
// how often each was played, how often the first choice was right, and
// whether that got better, with a bar per week. Clicking a game asks for
// its charts and tables.
class GamesOverview : public QWidget {
    Q_OBJECT
public:
    // Weeks shown per game, the current one last.
    static constexpr int kWeeks = 6;

    explicit GamesOverview(QWidget* parent = nullptr);

    void setGames(const QList<journal::GameOverview>& games);
    // The game whose card stands out as the one shown below.
    void setChosenGame(int game);
    // The words on a game's card, line by line (for the tests and for
    // screen readers).
    QString cardText(int game) const;

signals:
    void gameChosen(int game);

private:
    QList<QToolButton*> cards_;
    QList<QLabel*> texts_;
    QList<class WeekBars*> bars_;
};

} // namespace editor
