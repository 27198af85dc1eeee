#pragma once

#include <QPixmap>
#include <QWidget>

// A brief mark over a tile the child chose: a green frame and tick for a
// right choice, a soft grey veil for a wrong one, so that a wrong choice is
// seen without being scolded. It lies over the tile and lets every click
// through to it. A right choice usually brings the next board at once, so
// the mark shows the picture as it was chosen, not the new one under it.
class AnswerMark final : public QWidget {
public:
    AnswerMark();

    // Shows the mark over `tile`, which it moves into.
    void showOver(QWidget& tile, bool right);
    bool right() const { return right_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintRight(QPainter& painter);
    void paintWrong(QPainter& painter);

    bool right_ = true;
    QPixmap chosen_; // the tile as the child chose it
};
