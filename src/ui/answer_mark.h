#pragma once

#include <QWidget>

// A brief mark over a tile the child chose: a green frame and tick for a
// right choice, a soft grey veil for a wrong one, so that a wrong choice is
// seen without being scolded. It lies over the tile and lets every click
// through to it.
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
};
