// A parent's first minutes with the editor: the start page, a game made from
// a folder of category folders, folders of photos added as categories, and
// what an empty game says to do.

#include "file_bytes.h"
#include "editor/editor_window.h"
#include "editor/findings_panel.h"
#include "editor/game_document.h"
#include "editor/message_bar.h"
#include "editor/start_page.h"

#include "platform/cp1251.h"

#include <QDockWidget>
#include <QImage>
#include <QListWidget>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using editor::EditorWindow;
using editor::GameDocument;

void savePicture(const QString& path, QColor colour)
{
    QImage picture(48, 36, QImage::Format_RGB32);
    picture.fill(colour);
    QDir().mkpath(QFileInfo(path).path());
    ASSERT_TRUE(picture.save(path));
}

// Photos as a parent keeps them: one folder per category, Cyrillic names.
struct Photos : ::testing::Test {
    QTemporaryDir place;
    QTemporaryDir settings;
    void SetUp() override
    {
        // The recent folders go to a settings file of the test's own.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        savePicture(photos(QStringLiteral("Животные/Кошка.png")), Qt::red);
        savePicture(photos(QStringLiteral("Животные/Собака.png")), Qt::green);
        savePicture(photos(QStringLiteral("Животные/Ёж.png")), Qt::blue);
        savePicture(photos(QStringLiteral("Фрукты/Груша.png")), Qt::yellow);
        savePicture(photos(QStringLiteral("Фрукты/Слива.png")), Qt::magenta);
    }
    QString photos(const QString& relative = {}) const { return place.filePath(QStringLiteral("Фото/") + relative); }
    QString game() const { return place.filePath(QStringLiteral("Моя игра")); }
    static QString demoSkin() { return QStringLiteral(PG_DEMO_DIR "/Game.ini"); }
};

std::vector<QString> categoryNames(const GameDocument& document)
{
    std::vector<QString> names;
    for (const auto& category : document.catalogue())
        names.push_back(category.name);
    return names;
}

// Without a folder the window offers the ways to begin, not empty panes; a
// folder once opened is offered again on the next start.
TEST_F(Photos, startsOnTheStartPageAndOffersRecentFolders)
{
    {
        EditorWindow window;
        EXPECT_TRUE(window.showsStartPage());
        EXPECT_TRUE(window.findChild<QDockWidget*>(QStringLiteral("findingsDock"))->isHidden());
        window.setSkinIni(demoSkin());
        ASSERT_TRUE(window.makeEmptyGame(game()));
        EXPECT_FALSE(window.showsStartPage());
    }
    EditorWindow again;
    QListWidget* recent = again.startPage()->recentList();
    ASSERT_EQ(recent->count(), 1);
    EXPECT_EQ(recent->item(0)->data(Qt::UserRole).toString(), QDir(game()).absolutePath());
}

// A folder of category folders becomes a saved game folder whose categories
// carry the folders' names, in the file as the editor writes them.
TEST_F(Photos, makesAGameFromAFolderOfCategoryFolders)
{
    EditorWindow window;
    window.setSkinIni(demoSkin());
    QSignalSpy made(&window, &EditorWindow::gameMade);
    window.makeGameFromPhotos(photos(), game());
    ASSERT_TRUE(made.wait(30000));
    EXPECT_TRUE(made.at(0).at(0).toBool());
    EXPECT_EQ(categoryNames(*window.document()),
              (std::vector<QString> {QStringLiteral("Животные"), QStringLiteral("Фрукты")}));
    EXPECT_EQ(window.document()->catalogue()[0].items.size(), 3u);
    EXPECT_TRUE(window.document()->undoStack()->isClean());
    const QByteArray ini = editor_tests::readAll(QDir(game()).filePath("Game.ini"));
    EXPECT_TRUE(ini.contains("[Category1]\r\n" + *platform::encodeCp1251(QStringLiteral(";Name=Животные\r\n"))));
}

// A folder opened before and moved since is not dropped from the list in
// silence: it is listed as not found, and opening it says what to do.
TEST_F(Photos, aMovedFolderIsListedAsNotFound)
{
    {
        EditorWindow window;
        window.setSkinIni(demoSkin());
        ASSERT_TRUE(window.makeEmptyGame(game()));
    }
    ASSERT_TRUE(QDir().rename(game(), place.filePath(QStringLiteral("Моя игра, старая"))));
    EditorWindow again;
    QListWidget* recent = again.startPage()->recentList();
    ASSERT_EQ(recent->count(), 1);
    EXPECT_TRUE(recent->item(0)->text().contains(QStringLiteral("not found"))) << recent->item(0)->text().toStdString();
    EXPECT_FALSE(recent->isHidden());
    EXPECT_FALSE(again.openFolder(recent->item(0)->data(Qt::UserRole).toString()));
    const QString said = again.messageBar()->text();
    EXPECT_TRUE(said.contains(QStringLiteral("moved"))) << said.toStdString();
    EXPECT_TRUE(again.showsStartPage());
}

// Folders added to an empty game become categories named after them, and the
// same photo added again is pointed out.
TEST_F(Photos, addsFoldersAsCategoriesAndNoticesAPhotoAddedTwice)
{
    EditorWindow window;
    window.setSkinIni(demoSkin());
    ASSERT_TRUE(window.makeEmptyGame(game()));
    QSignalSpy finished(window.document(), &GameDocument::importFinished);
    window.addPaths({photos(QStringLiteral("Фрукты"))});
    ASSERT_TRUE(finished.wait(30000));
    EXPECT_EQ(categoryNames(*window.document()), std::vector<QString> {QStringLiteral("Фрукты")});
    EXPECT_TRUE(finished.at(0).at(1).toStringList().isEmpty());

    window.addPaths({photos()});
    ASSERT_TRUE(finished.wait(30000));
    EXPECT_EQ(categoryNames(*window.document()),
              (std::vector<QString> {QStringLiteral("Фрукты"), QStringLiteral("Животные")}));
    EXPECT_EQ(window.document()->catalogue()[0].items.size(), 4u) << "the folder's pictures joined its category";
    const QStringList problems = finished.at(1).at(1).toStringList();
    ASSERT_EQ(problems.size(), 2) << problems.join('\n').toStdString();
    EXPECT_TRUE(problems[0].contains(QStringLiteral("Груша"))) << problems[0].toStdString();
    EXPECT_TRUE(problems[0].contains(QLatin1String("same photo"))) << problems[0].toStdString();
}

// A new game greets the parent with what to do next, not with errors.
TEST_F(Photos, anEmptyGameSaysWhatToDo)
{
    EditorWindow window;
    window.setSkinIni(demoSkin());
    ASSERT_TRUE(window.makeEmptyGame(game()));
    window.findingsPanel()->refreshNow();
    const auto& plain = window.findingsPanel()->plain();
    ASSERT_FALSE(plain.empty());
    EXPECT_EQ(plain.front().text, QStringLiteral("Add pictures: drag folders of photos here"));
    for (const auto& finding : plain)
        EXPECT_NE(finding.severity, check_ini::Severity::Error) << finding.text.toStdString();
}

// A new game carries the keys a parent may want to change, with the values
// that play as their absence does, so that they can be found: the same ones
// the folder builder writes. They stay through a save.
TEST_F(Photos, aNewGameWritesTheOptionalKeysTheBuilderWrites)
{
    EditorWindow window;
    window.setSkinIni(demoSkin());
    ASSERT_TRUE(window.makeEmptyGame(game()));
    QSignalSpy finished(window.document(), &GameDocument::importFinished);
    window.addPaths({photos(QStringLiteral("Фрукты"))});
    ASSERT_TRUE(finished.wait(30000));
    ASSERT_TRUE(window.save());
    const QString ini = platform::decodeCp1251(editor_tests::readAll(QDir(game()).filePath("Game.ini")));
    for (const char* line : {"SampleIsNewPicture=1", "FullScreen=0", "[Access]", "ScanClose=0",
                             "Game1Name=Подбери по смыслу", "Game4Name=Что изменилось?", "CloseName=Выход"})
        EXPECT_TRUE(ini.contains(QString::fromUtf8(line))) << line;
}

} // namespace
