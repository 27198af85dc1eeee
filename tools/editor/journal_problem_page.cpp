/*
 * Turns a journal failure into a page of plain words and buttons. showProblem picks the sentence
 * through plainJournalProblem, adds the database's own message and decides whether a fresh journal
 * is on offer. The buttons do nothing to the journal themselves: each click is passed on as a
 * signal for the page's user to act on.
 */
#include "journal_problem_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace editor {

using Kind = journal::JournalProblem::Kind;

// A free function that borrows the page's tr, so that its sentences share the page's translation
// context. Only the unreachable case names the location.
QString plainJournalProblem(const journal::JournalLocation& location, const journal::JournalProblem& problem)
{
    switch (problem.kind) {
    case Kind::Unreachable:
        return JournalProblemPage::tr("The journal server %1 cannot be reached, or it refused the connection. "
                                      "Check the address, the network and ~/.pgpass, then try again.")
            .arg(location.describe());
    case Kind::Locked:
        return JournalProblemPage::tr("The journal is in use by another program (it is locked). Close the other "
                                      "program, or wait for it to finish, and try again.");
    case Kind::Damaged:
        return JournalProblemPage::tr("The journal file is damaged. Start a fresh journal: the damaged file is "
                                      "kept beside it, and what can still be read of it can be copied over.");
    case Kind::ReadOnly:
        return JournalProblemPage::tr("The journal file cannot be written: it or its folder is read-only.");
    case Kind::DiskFull:
        return JournalProblemPage::tr("The disk is full, so the journal cannot be written. Free some space and try "
                                      "again; nothing recorded is lost.");
    // These kinds share the general sentence below. They are listed instead of using a default
    // label, so that a compiler that checks enum switches can point out a kind added later.
    case Kind::None:
    case Kind::Other:
        break;
    }
    return JournalProblemPage::tr("The journal could not be opened.");
}

// The labels and buttons are made without a parent; they become children of the page when the
// nested layouts are attached to its main layout at the end.
JournalProblemPage::JournalProblemPage(QWidget* parent)
    : QWidget(parent),
      title_(new QLabel(tr("The results journal cannot be used"))),
      text_(new QLabel),
      freshJournal_(new QPushButton(tr("Start a fresh journal"))),
      tryAgain_(new QPushButton(tr("Try again")))
{
    auto* icon = new QLabel;
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));
    icon->setAlignment(Qt::AlignTop);
    QFont title = title_->font();
    title.setBold(true);
    // Scaled from the label's own font, so a 10 point font gives a 13 point title.
    title.setPointSizeF(title.pointSizeF() * 1.3);
    title_->setFont(title);
    title_->setWordWrap(true);
    text_->setObjectName(QStringLiteral("journalProblem"));
    text_->setWordWrap(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The database's message may hold characters such as < or &; as plain text they appear as they
    // are instead of being read as markup.
    text_->setTextFormat(Qt::PlainText);

    freshJournal_->setToolTip(tr("The old file is kept beside the new one, renamed; nothing is deleted."));
    connect(freshJournal_, &QPushButton::clicked, this, &JournalProblemPage::freshJournalAsked);
    tryAgain_->setToolTip(tr("Connects to the journal anew"));
    connect(tryAgain_, &QPushButton::clicked, this, &JournalProblemPage::tryAgainAsked);
    // Needs no member, as it is offered for every kind of problem and not changed after this.
    auto* place = new QPushButton(tr("Where the results are kept…"));
    connect(place, &QPushButton::clicked, this, &JournalProblemPage::placeAsked);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(freshJournal_);
    buttons->addWidget(tryAgain_);
    buttons->addWidget(place);
    buttons->addStretch();

    auto* words = new QVBoxLayout;
    words->addWidget(title_);
    words->addWidget(text_);
    words->addSpacing(12);
    words->addLayout(buttons);
    words->addStretch();
    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addSpacing(12);
    // The stretch of 1 gives the words the width that the icon and the gap leave over.
    row->addLayout(words, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(48, 48, 48, 48);
    layout->addLayout(row);
    layout->addStretch();
}

// Call this before the page is shown: until then the text is empty and the fresh journal button
// has not been hidden. Each call replaces both the words and the button's state.
void JournalProblemPage::showProblem(const journal::JournalLocation& location, const journal::JournalProblem& problem)
{
    text_->setText(plainJournalProblem(location, problem) + QStringLiteral("\n\n") +
                   tr("What the database said: %1").arg(problem.said));
    // A fresh journal mends a damaged file only; for anything else the
    // journal is sound and the old one would no longer be found.
    freshJournal_->setVisible(problem.kind == Kind::Damaged && !location.isServer());
}

// Gives both parts, the plain sentence and the database's message, with the empty line between
// them.
QString JournalProblemPage::text() const
{
    return text_->text();
}

} // namespace editor
