/*
 * Lets the user choose between the local journal and a server, and closes with OK only when the
 * choice can be used. The two radio buttons steer the address field, and accept checks the address
 * with journalServerProblem before the dialog may close. Nothing is stored here: the caller reads
 * server() afterwards.
 */
#include "journal_place_dialog.h"

#include "journal_place.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace editor {

JournalPlaceDialog::JournalPlaceDialog(const QString& localFile, const QString& server, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Where the results are kept"));
    local_ = new QRadioButton(tr("On this computer, where the game keeps them"));
    auto* localFile_ = new QLabel(QDir::toNativeSeparators(localFile));
    localFile_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    localFile_->setWordWrap(true);
    localFile_->setIndent(24);
    onServer_ = new QRadioButton(tr("On a PostgreSQL server shared by several computers"));
    address_ = new QLineEdit(server);
    address_->setPlaceholderText(QStringLiteral("postgresql://USER@HOST/DATABASE"));
    address_->setMinimumWidth(420);
    auto* help = new QLabel(tr("For a centre where children play on several computers. Write the server as "
                               "postgresql://USER@HOST/DATABASE. The password comes from ~/.pgpass on this "
                               "computer: it is never asked for or stored here. Games started with Play record "
                               "into the same place."));
    help->setWordWrap(true);
    problem_ = new QLabel;
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("color: #a02000;"));
    problem_->hide();
    (server.isEmpty() ? local_ : onServer_)->setChecked(true);
    // Set by hand because the button was checked before the connections below exist, so its signal
    // has not reached the field.
    address_->setEnabled(!server.isEmpty());
    connect(onServer_, &QRadioButton::toggled, address_, &QLineEdit::setEnabled);
    // Connected after setEnabled, and slots run in the order of connection: the field is already
    // enabled when it is given the focus, which a disabled one could not take.
    connect(onServer_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            address_->setFocus();
    });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // accept is virtual, so this reaches the override below with its check.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(local_);
    layout->addWidget(localFile_);
    layout->addSpacing(8);
    layout->addWidget(onServer_);
    layout->addWidget(address_);
    layout->addWidget(help);
    layout->addWidget(problem_);
    layout->addStretch();
    layout->addWidget(buttons);
}

QString JournalPlaceDialog::server() const
{
    // An address left in the field does not count while the local journal is chosen.
    return onServer_->isChecked() ? address_->text().trimmed() : QString();
}

void JournalPlaceDialog::accept()
{
    if (onServer_->isChecked()) {
        // Returning without the base call keeps the dialog open, with the reason shown and the
        // address ready to correct.
        if (const QString problem = journalServerProblem(address_->text()); !problem.isEmpty()) {
            problem_->setText(problem);
            problem_->show();
            address_->setFocus();
            return;
        }
    }
    QDialog::accept();
}

} // namespace editor
