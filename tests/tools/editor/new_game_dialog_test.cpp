// The new-game dialog offers a name that can be taken as it is: never the
// name of a folder that holds files already, nor the folder of photos.

#include "editor/new_game_dialog.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using editor::NewGameDialog;

void makeFolderWithAFile(const QString& folder)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile file(QDir(folder).filePath(QStringLiteral("Game.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// A place holding "My game" and "My game 2" gets "My game 3"; a folder of
// photos in the place gets its name with a number; an empty folder of the
// name may be used as it is.
TEST(NewGameDialog, suggestsANameThatIsFree)
{
    QTemporaryDir place;
    makeFolderWithAFile(place.filePath(NewGameDialog::tr("My game")));
    makeFolderWithAFile(place.filePath(NewGameDialog::tr("My game") + QStringLiteral(" 2")));
    ASSERT_TRUE(QDir().mkpath(place.filePath(QStringLiteral("Пусто"))));
    makeFolderWithAFile(place.filePath(QStringLiteral("Фото/Животные")));

    NewGameDialog empty(NewGameDialog::Kind::Empty);
    empty.setPlace(place.path());
    EXPECT_EQ(empty.nameField()->text(), NewGameDialog::tr("My game") + QStringLiteral(" 3"));
    EXPECT_EQ(empty.refusal(), QString());

    NewGameDialog photos(NewGameDialog::Kind::FromPhotos);
    photos.setPlace(place.path());
    photos.setPhotos(place.filePath(QStringLiteral("Фото")));
    EXPECT_EQ(photos.nameField()->text(), QStringLiteral("Фото 2"));
    EXPECT_EQ(photos.refusal(), QString());
    photos.setPhotos(place.filePath(QStringLiteral("Пусто")));
    EXPECT_EQ(photos.nameField()->text(), QStringLiteral("Пусто"));
    // A name typed is the user's: it is checked, never changed.
    photos.nameField()->setText(QStringLiteral("Фото"));
    emit photos.nameField()->textEdited(QStringLiteral("Фото"));
    photos.setPlace(place.path());
    EXPECT_EQ(photos.nameField()->text(), QStringLiteral("Фото"));
    EXPECT_NE(photos.refusal(), QString());
}

} // namespace
