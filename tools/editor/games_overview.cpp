/*
 * Builds a row of clickable cards, one for each of the games 1 to 4, and fills them from the
 * journal's figures. The constructor makes the cards once; setGames then only rewrites their words
 * and bars, so it can be called again whenever the figures change. Cards, texts and bars lie in
 * parallel lists, where game n sits at index n - 1. A user's click emits gameChosen, while
 * setChosenGame only marks a card.
 */
#include "games_overview.h"

#include "game_names.h"
#include "week_trend.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace editor {

// The first-try share of each week as a bar, a thin grey line for a week
// without play, so that the weeks can be counted.
class WeekBars : public QWidget {
public:
    explicit WeekBars(QWidget* parent = nullptr) : QWidget(parent)
    {
        setMinimumSize(GamesOverview::kWeeks * 14, 30);
        // The bars lie on top of a button, so clicks must pass through them to reach the card.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void setWeeks(const QList<journal::WeekFigures>& weeks)
    {
        weeks_ = weeks;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (weeks_.isEmpty())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // At the minimum width of 84 pixels, six weeks get slots of 14 and bars of 8.4, with 2.8
        // left free on either side.
        const qreal slot = qreal(width()) / weeks_.size();
        const qreal bar = std::max<qreal>(4, slot * 0.6);
        for (qsizetype week = 0; week < weeks_.size(); ++week) {
            const qreal x = slot * week + (slot - bar) / 2;
            const journal::WeekFigures& figures = weeks_[week];
            if (figures.tasks == 0) {
                painter.fillRect(QRectF(x, height() - 2, bar, 2), palette().color(QPalette::Mid));
                continue;
            }
            // At a height of 30, a share of 0.5 gives a bar of 14. The floor of 3 keeps a week
            // that was played without any first-try success visible, and taller than the line of a
            // week without play.
            const qreal tall = std::max<qreal>(3, (height() - 2) * figures.firstTryShare);
            painter.fillRect(QRectF(x, height() - tall, bar, tall), QColor(0x2e, 0x7d, 0x32));
        }
    }

private:
    QList<journal::WeekFigures> weeks_;
};

namespace {

// Takes a fraction and rounds it to a whole percentage: 0.666 becomes 67 %.
QString percent(double share)
{
    return GamesOverview::tr("%1 %").arg(QLocale().toString(std::lround(share * 100)));
}

// When there is no trend, the sum of tasks tells a game nobody played in these weeks from one with
// too little to compare.
QString trendText(const QList<journal::WeekFigures>& weeks)
{
    const std::optional<WeekTrend> trend = weekTrend(weeks);
    if (!trend) {
        int tasks = 0;
        for (const journal::WeekFigures& week : weeks)
            tasks += week.tasks;
        return tasks == 0 ? GamesOverview::tr("Not played") : GamesOverview::tr("Too few weeks to compare");
    }
    const QString from = percent(trend->earlierShare), to = percent(trend->laterShare);
    switch (trend->direction) {
    case WeekTrend::Direction::Better:
        return GamesOverview::tr("▲ Better: from %1 to %2").arg(from, to);
    case WeekTrend::Direction::Worse:
        return GamesOverview::tr("▼ Worse: from %1 to %2").arg(from, to);
    case WeekTrend::Direction::Steady:
        break;
    }
    return GamesOverview::tr("● Steady: %1, then %2").arg(from, to);
}

} // namespace

GamesOverview::GamesOverview(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("gamesOverview"));
    auto* caption =
        new QLabel(tr("The last %n week(s), game by game; click a game for its charts and tables:", "", kWeeks));
    caption->setStyleSheet(QStringLiteral("color: palette(dark);"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(2);
    column->addWidget(caption);
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    column->addLayout(layout);
    for (int game = 1; game <= 4; ++game) {
        auto* card = new QToolButton;
        card->setObjectName(QStringLiteral("overviewGame%1").arg(game));
        card->setCheckable(true);
        // Checking one card unchecks the others. This works because the layout gives all the cards
        // the same parent.
        card->setAutoExclusive(true);
        card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        card->setToolTip(tr("Show the charts and tables of “%1”").arg(gameName(game)));
        auto* name = new QLabel(gameName(game));
        QFont bold = name->font();
        bold.setBold(true);
        name->setFont(bold);
        auto* text = new QLabel;
        text->setTextFormat(Qt::PlainText);
        auto* bars = new WeekBars;
        for (QWidget* part : {static_cast<QWidget*>(name), static_cast<QWidget*>(text)})
            part->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* inside = new QVBoxLayout(card);
        inside->setContentsMargins(10, 8, 10, 8);
        inside->setSpacing(3);
        inside->addWidget(name);
        inside->addWidget(text);
        inside->addWidget(bars);
        // Calling setChecked does not emit clicked, so marking a card from setChosenGame does not
        // come back as a new choice.
        connect(card, &QToolButton::clicked, this, [this, game] { emit gameChosen(game); });
        layout->addWidget(card);
        cards_.append(card);
        texts_.append(text);
        bars_.append(bars);
    }
}

void GamesOverview::setGames(const QList<journal::GameOverview>& games)
{
    for (int game = 1; game <= 4; ++game) {
        // A game missing from the list keeps these default figures, so its card is rewritten
        // rather than left with old words. If a game is given twice, the last entry wins.
        journal::GameOverview figures;
        figures.game = game;
        for (const journal::GameOverview& given : games) {
            if (given.game == game)
                figures = given;
        }
        QStringList lines;
        lines.append(tr("%n play(s)", "", figures.plays));
        // Without tasks there is no share to show, and a dash avoids the impression of 0 %.
        lines.append(figures.tasks > 0 ? tr("At the first try: %1").arg(percent(figures.firstTryShare))
                                       : tr("At the first try: —"));
        lines.append(trendText(figures.weeks));
        texts_[game - 1]->setText(lines.join(QLatin1Char('\n')));
        // The card's words are on labels inside it; a screen reader gets
        // them from the card itself.
        cards_[game - 1]->setAccessibleName(cardText(game));
        bars_[game - 1]->setWeeks(figures.weeks);
        bars_[game - 1]->setToolTip(
            tr("At the first try, week by week: the last %n week(s)", "", int(figures.weeks.size())));
        // A tool button sizes itself by its own text and icon, which are not set here, so the
        // height its labels need is passed on by hand once the new words are in.
        cards_[game - 1]->setMinimumHeight(cards_[game - 1]->layout()->sizeHint().height());
    }
}

// A number outside 1 to 4 is ignored and the card marked before stays marked.
void GamesOverview::setChosenGame(int game)
{
    if (game >= 1 && game <= 4)
        cards_[game - 1]->setChecked(true);
}

// Reads the words back from the label, so setGames must set the label's text before it calls this.
QString GamesOverview::cardText(int game) const
{
    if (game < 1 || game > 4)
        return {};
    return gameName(game) + QLatin1Char('\n') + texts_[game - 1]->text();
}

} // namespace editor
