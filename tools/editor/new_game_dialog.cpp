/*
 * Asks for the name and place of a new game folder, and for the photos when the game is made from
 * them. Each change of photos, place or typed name ends in one refresh, which shows either the
 * folder to be made or the reason it cannot be, and enables the Create button to match. Until the
 * user types a name, changes of photos or place also suggest one that is still free. The dialog
 * creates nothing on disk itself; its caller reads the chosen paths from it.
 */
#include "new_game_dialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace editor {
namespace {

// The row starts without a parent and gets one when the form takes it in; the label and the button
// become its children through the layout.
QWidget* pathRow(QLabel* shown, QPushButton* change)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(shown, 1);
    layout->addWidget(change);
    return row;
}

} // namespace

NewGameDialog::NewGameDialog(Kind kind, QWidget* parent)
    : QDialog(parent),
      kind_(kind),
      place_(QDir::homePath()),
      name_(new QLineEdit),
      placeShown_(new QLabel),
      result_(new QLabel),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel))
{
    setWindowTitle(kind == Kind::FromPhotos ? tr("New game from a folder of photos") : tr("New empty game"));
    auto* form = new QFormLayout(this);
    if (kind == Kind::FromPhotos) {
        // Made only for a game from photos; for an empty game the pointer stays null, which
        // update() checks.
        photosShown_ = new QLabel(tr("(not chosen yet)"));
        auto* choose = new QPushButton(tr("Choose…"));
        choose->setObjectName(QStringLiteral("choosePhotos"));
        connect(choose, &QPushButton::clicked, this, &NewGameDialog::choosePhotos);
        auto* hint = new QLabel(tr("One folder per category inside it, named as the category (\"Animals\", "
                                   "\"Fruit\"…); or one folder of photos, which becomes one category."));
        hint->setWordWrap(true);
        form->addRow(tr("Photos:"), pathRow(photosShown_, choose));
        form->addRow(QString(), hint);
    }
    name_->setObjectName(QStringLiteral("gameName"));
    suggestName(tr("My game"));
    name_->selectAll();
    // textEdited comes only from the user's typing, not from setText(), so a suggested name does
    // not count as typed.
    connect(name_, &QLineEdit::textEdited, this, [this] {
        nameTyped_ = true;
        update();
    });
    form->addRow(tr("Name of the game:"), name_);
    auto* change = new QPushButton(tr("Change…"));
    connect(change, &QPushButton::clicked, this, &NewGameDialog::choosePlace);
    form->addRow(tr("Place:"), pathRow(placeShown_, change));
    result_->setWordWrap(true);
    form->addRow(QString(), result_);
    buttons_->button(QDialogButtonBox::Ok)->setText(tr("Create"));
    buttons_->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons_);
    setMinimumWidth(560);
    // Comes last because it writes to the labels and the button set up above.
    update();
}

QString NewGameDialog::folder() const
{
    // Spaces around the name are dropped: " Pets " in /home/me gives /home/me/Pets.
    return QDir(place_).filePath(name_->text().trimmed());
}

void NewGameDialog::setPhotos(const QString& folder)
{
    photos_ = QDir(folder).absolutePath();
    if (!nameTyped_)
        suggestName(QDir(photos_).dirName());
    update();
}

void NewGameDialog::setPlace(const QString& folder)
{
    place_ = QDir(folder).absolutePath();
    // Starts again from the base name, not from the text shown: "My game 2" can become "My game"
    // in a place where that is free, and never "My game 2 2".
    if (!nameTyped_)
        suggestName(suggested_);
    update();
}

void NewGameDialog::choosePhotos()
{
    const QString chosen = QFileDialog::getExistingDirectory(this, tr("Choose the folder of photos"),
                                                             photos_.isEmpty() ? QDir::homePath() : photos_);
    // The text is empty when the user cancels, and the earlier choice then stays.
    if (!chosen.isEmpty())
        setPhotos(chosen);
}

void NewGameDialog::choosePlace()
{
    const QString chosen = QFileDialog::getExistingDirectory(this, tr("Where to make the game folder"), place_);
    if (!chosen.isEmpty())
        setPlace(chosen);
}

void NewGameDialog::suggestName(const QString& base)
{
    // The first of "Name", "Name 2", "Name 3"… that makes a new folder here,
    // so that the name offered can be taken as it is.
    suggested_ = base;
    QString name = base;
    // Each try is put into the field because nameRefusal() reads it from there. The limit ends the
    // search for a base that is refused whatever number follows, such as one with a backslash; the
    // base itself is then left in the field with its refusal shown.
    for (int n = 2; n < 1000; ++n) {
        name_->setText(name);
        if (nameRefusal().isEmpty())
            return;
        name = QStringLiteral("%1 %2").arg(base).arg(n);
    }
    name_->setText(base);
}

QString NewGameDialog::refusal() const
{
    if (kind_ == Kind::FromPhotos && photos_.isEmpty())
        return tr("Choose the folder of photos.");
    return nameRefusal();
}

QString NewGameDialog::nameRefusal() const
{
    const QString name = name_->text().trimmed();
    if (name.isEmpty())
        return tr("Give the game a name.");
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name == QLatin1String(".") ||
        name == QLatin1String(".."))
        return tr("A name cannot contain / or \\.");
    const QFileInfo target(folder());
    if (target.exists() && !target.isDir())
        return tr("A file of this name is already there: choose another name.");
    // An existing folder is accepted as long as it is empty.
    if (target.isDir() && !QDir(target.filePath()).isEmpty())
        return tr("A folder of this name already holds files: choose another name.");
    // The added slash limits the match to whole folder names: photos in /home/me/Pets rule out
    // /home/me/Pets/Game but not /home/me/Pets 2.
    if (kind_ == Kind::FromPhotos && !photos_.isEmpty() &&
        QDir(folder()).absolutePath().startsWith(photos_ + QLatin1Char('/')))
        return tr("Make the game outside the folder of photos.");
    return {};
}

// Hides QWidget::update(): within this class a plain update() refreshes the texts and the button
// and is no request to repaint.
void NewGameDialog::update()
{
    placeShown_->setText(QDir::toNativeSeparators(place_));
    if (photosShown_ && !photos_.isEmpty())
        photosShown_->setText(QDir::toNativeSeparators(photos_));
    const QString why = refusal();
    result_->setText(why.isEmpty() ? tr("The game folder %1 will be made.").arg(QDir::toNativeSeparators(folder()))
                                   : why);
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(why.isEmpty());
}

} // namespace editor
