#pragma once

#include "journal/journal_location.h"
#include "journal/journal_problem.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace editor {

// The page the adults' view shows in place of the children when the journal
// cannot be used: why, in plain words and in the database's own, and what
// can be done: try again (which connects anew), choose where the results are
// kept, and, for a damaged file only, start a fresh journal with the old
// file kept beside it.
class JournalProblemPage : public QWidget {
    Q_OBJECT
public:
    explicit JournalProblemPage(QWidget* parent = nullptr);

    void showProblem(const journal::JournalLocation& location, const journal::JournalProblem& problem);
    // The words shown, for the window's shownNotice().
    QString text() const;
    QPushButton* freshJournalButton() const { return freshJournal_; }
    QPushButton* tryAgainButton() const { return tryAgain_; }

signals:
    void freshJournalAsked();
    void tryAgainAsked();
    void placeAsked();

private:
    QLabel* title_;
    QLabel* text_;
    QPushButton* freshJournal_;
    QPushButton* tryAgain_;
};

// Why the journal cannot be used, in plain words, by the kind of problem.
QString plainJournalProblem(const journal::JournalLocation& location, const journal::JournalProblem& problem);

} // namespace editor
