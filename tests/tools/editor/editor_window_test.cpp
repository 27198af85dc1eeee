// The editor's window on Qt's offscreen platform, driven through Qt's own
// event paths: drops of files from a file manager, drags between categories,
// shortcuts, the title, and findings that lead to their picture.

#include "file_bytes.h"
#include "editor/category_list_model.h"
#include "editor/editor_window.h"
#include "editor/findings_panel.h"
#include "editor/game_document.h"
#include "editor/item_grid_model.h"
#include "editor/thumbnail_loader.h"
#include "editor/message_bar.h"

#include "platform/cp1251.h"

#include "platform/pictures/picture_service.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QLineEdit>
#include <QListWidget>
#include <QListView>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QMimeData>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

using editor::EditorWindow;
using editor::GameDocument;

using editor_tests::readAll;
using editor_tests::writeAll;

void savePicture(const QString& path, Qt::GlobalColor colour)
{
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(colour);
    QDir().mkpath(QFileInfo(path).path());
    ASSERT_TRUE(picture.save(path));
}

// Two categories; the second names a picture that is missing.
struct WindowFixture : ::testing::Test {
    QTemporaryDir folder;
    QTemporaryDir settings;
    EditorWindow window;
    QByteArray original;

    void SetUp() override
    {
        // Recent folders go to a settings file of the test's own.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        savePicture(folder.filePath("Pictures/red.jpg"), Qt::red);
        savePicture(folder.filePath("Pictures/green.jpg"), Qt::green);
        original = *platform::encodeCp1251(QStringLiteral(
            "[Main]\r\nCategoryCount=2\r\n\r\n[Category]\r\nCategory1ItemsCount=2\r\nCategory2ItemsCount=1\r\n\r\n"
            "[Category1]\r\n;Name=Цвета\r\nItem1File=Pictures\\red.jpg\r\nItem1Name=Красный\r\n"
            "Item2File=Pictures\\green.jpg\r\nItem2Name=Зелёный\r\n\r\n"
            "[Category2]\r\nItem1File=Pictures\\gone.jpg\r\nItem1Name=Пропал\r\n"));
        writeAll(folder.filePath("Game.ini"), original);
        ASSERT_TRUE(window.openFolder(folder.path()));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    GameDocument& document() { return *window.document(); }
    QString iniPath() { return folder.filePath("Game.ini"); }
};

// A drop of files from a file manager, delivered as Qt delivers it, adds the
// pictures to the category shown, where they land.
TEST_F(WindowFixture, droppingFilesOnTheGridAddsThem)
{
    QTemporaryDir source;
    savePicture(source.filePath(QStringLiteral("Синий.png")), Qt::blue);
    writeAll(source.filePath("readme.txt"), "not a picture");
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(source.filePath(QStringLiteral("Синий.png"))),
                  QUrl::fromLocalFile(source.filePath("readme.txt"))});

    QListView* grid = window.pictureGrid();
    const QPoint onEmptySpace(grid->viewport()->width() - 5, grid->viewport()->height() - 5);
    QSignalSpy finished(&document(), &GameDocument::importFinished);
    QDragEnterEvent enter(onEmptySpace, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDragMoveEvent move(onEmptySpace, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &move);
    EXPECT_TRUE(move.isAccepted());
    QDropEvent drop(QPointF(onEmptySpace), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &drop);
    ASSERT_TRUE(finished.wait(20000));

    const auto& items = document().catalogue()[0].items;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[2].name, QStringLiteral("Синий"));
    EXPECT_EQ(items[2].file, QStringLiteral("Pictures\\siniy.jpg"));
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("Pictures/siniy.jpg")));
    EXPECT_EQ(grid->model()->rowCount(), 3);
    EXPECT_TRUE(window.windowTitle().contains(QLatin1String("*")) || window.isWindowModified());
}

// Pictures dragged from the grid and dropped on another category move there.
TEST_F(WindowFixture, droppingPicturesOnACategoryMovesThem)
{
    QListView* grid = window.pictureGrid();
    QListView* categories = window.categoryView();
    std::unique_ptr<QMimeData> mime(grid->model()->mimeData({grid->model()->index(0, 0)}));
    const QPoint onSecond = categories->visualRect(categories->model()->index(1, 0)).center();
    QDragEnterEvent enter(onSecond, Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(categories->viewport(), &enter);
    QDragMoveEvent move(onSecond, Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(categories->viewport(), &move);
    EXPECT_TRUE(move.isAccepted());
    QDropEvent drop(QPointF(onSecond), Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(categories->viewport(), &drop);

    EXPECT_EQ(document().catalogue()[0].items.size(), 1u);
    ASSERT_EQ(document().catalogue()[1].items.size(), 2u);
    EXPECT_EQ(document().catalogue()[1].items[1].name, QStringLiteral("Красный"));
}

// The keyboard: F2 renames in place, Delete deletes, Ctrl+S saves with the
// title losing its "*", Ctrl+Z and Ctrl+Shift+Z undo and redo, and saving the
// undone state gives back the original file byte for byte.
TEST_F(WindowFixture, shortcutsEditSaveUndoAndRedo)
{
    QListView* grid = window.pictureGrid();
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(1, 0));
    QTest::keyClick(grid, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("Изумрудный"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The view commits an editor's text on a later turn of the event loop.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return document().catalogue()[0].items[1].name == QStringLiteral("Изумрудный"); }, 2000));
    EXPECT_TRUE(window.isWindowModified());

    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(window.isWindowModified());
    EXPECT_TRUE(readAll(iniPath()).contains(*platform::encodeCp1251(QStringLiteral("Item2Name=Изумрудный\r\n"))));

    grid->setFocus();
    grid->selectionModel()->setCurrentIndex(grid->model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(grid, Qt::Key_Delete);
    EXPECT_EQ(document().catalogue()[0].items.size(), 1u);

    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(document().text().bytes(), original);
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(document().catalogue()[0].items[1].name, QStringLiteral("Изумрудный"));
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(readAll(iniPath()), original);
}

// A name the file cannot hold is refused at once, with the character named
// in the window, and the name stays as it was.
TEST_F(WindowFixture, refusedRenameIsExplained)
{
    QListView* categories = window.categoryView();
    categories->setFocus();
    const QModelIndex first = categories->model()->index(0, 0);
    EXPECT_FALSE(categories->model()->setData(first, QStringLiteral("Цвета 🌈"), Qt::EditRole));
    EXPECT_TRUE(window.messageBar()->isVisible());
    EXPECT_TRUE(window.messageBar()->text().contains(QStringLiteral("🌈")));
    EXPECT_EQ(document().catalogue()[0].name, QStringLiteral("Цвета"));
    EXPECT_EQ(document().text().bytes(), original);
}

// Clicking a finding selects what it is about: the missing picture, and the
// category that is too small.
TEST_F(WindowFixture, findingsLeadToWhatTheyAreAbout)
{
    editor::FindingsPanel* panel = window.findingsPanel();
    panel->refreshNow();
    const auto& plain = panel->plain();
    auto* list = panel->findChild<QListWidget*>(QStringLiteral("findings"));
    ASSERT_NE(list, nullptr);
    const auto click = [&](const QString& part) {
        const auto found = std::find_if(plain.begin(), plain.end(), [&](const editor::PlainFinding& finding) {
            return finding.text.contains(part);
        });
        ASSERT_NE(found, plain.end()) << part.toStdString();
        QListWidgetItem* item = list->item(int(found - plain.begin()));
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    };

    click(QStringLiteral("\"Пропал\" in \"Category 2\""));
    EXPECT_EQ(window.categoryView()->currentIndex().row(), 1);
    EXPECT_EQ(window.pictureGrid()->currentIndex().row(), 0);
    EXPECT_EQ(window.tabs()->currentIndex(), 0);

    click(QStringLiteral("Category \"Цвета\" has 2 pictures"));
    EXPECT_EQ(window.categoryView()->currentIndex().row(), 0);
}

// Undo pressed while a field is still being typed in undoes that typing, and
// not the edit before it.
TEST_F(WindowFixture, undoWhileTypingUndoesTheTyping)
{
    ASSERT_EQ(document().renameCategory(1, QStringLiteral("Пропавшие")), QString());
    window.tabs()->setCurrentIndex(1);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* info = window.findChild<QPlainTextEdit*>(QStringLiteral("Game1/Info"));
    ASSERT_NE(info, nullptr);
    info->setFocus();
    QTest::keyClicks(info, QStringLiteral("New"));
    ASSERT_EQ(QApplication::focusWidget(), info);

    window.undoAction()->trigger();
    EXPECT_EQ(document().catalogue()[1].name, QStringLiteral("Пропавшие"));
    EXPECT_FALSE(document().text().value("Game1", "Info").has_value());
    EXPECT_EQ(info->toPlainText(), QString());
    window.redoAction()->trigger();
    EXPECT_EQ(document().text().value("Game1", "Info"), QStringLiteral("New"));
}

// Typing alone is something to undo: the Undo button is there for it.
TEST_F(WindowFixture, typingCanBeUndoneAtOnce)
{
    window.tabs()->setCurrentIndex(1);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* result = window.findChild<QLineEdit*>(QStringLiteral("Main/Result1"));
    ASSERT_NE(result, nullptr);
    result->setFocus();
    EXPECT_FALSE(window.undoAction()->isEnabled());
    QTest::keyClicks(result, QStringLiteral("Bravo"));
    ASSERT_TRUE(window.undoAction()->isEnabled());
    window.undoAction()->trigger();
    EXPECT_EQ(result->text(), QString());
    EXPECT_EQ(document().text().bytes(), original);
}

// Deleting a picture removes its row: the grid is not rebuilt, and the
// picture chosen stays chosen.
TEST_F(WindowFixture, deletingAPictureKeepsTheGrid)
{
    QListView* grid = window.pictureGrid();
    grid->setCurrentIndex(grid->model()->index(1, 0));
    QSignalSpy reset(grid->model(), &QAbstractItemModel::modelReset);
    QSignalSpy removed(grid->model(), &QAbstractItemModel::rowsRemoved);
    document().deleteItems(0, {0});
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(grid->currentIndex().data().toString(), QStringLiteral("Зелёный"));
}

// Portrait and landscape photos get thumbnails of one size, so their names
// line up, also when their category is shown again.
// On a screen with room for it, the window opens showing the whole settings
// tab above the findings, and every toolbar button; on a small screen it
// opens as large as the screen allows, not larger.
TEST_F(WindowFixture, opensLargeEnoughForItsSettingsTab)
{
    window.resize(window.fittingSize(QRect(0, 0, 2560, 1600)));
    window.findChild<QTabWidget*>()->setCurrentIndex(1);
    QTest::qWait(50);
    QScrollArea* settings = nullptr;
    for (QScrollArea* scroll : window.findChildren<QScrollArea*>()) {
        if (scroll->isVisible())
            settings = scroll;
    }
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->verticalScrollBar()->isVisible()) << window.width() << "x" << window.height();
    EXPECT_FALSE(settings->horizontalScrollBar()->isVisible());
    auto* more = window.findChild<QToolBar*>()->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    EXPECT_TRUE(more == nullptr || !more->isVisible()) << "the toolbar hides buttons behind »";

    const QSize small = window.fittingSize(QRect(0, 0, 1366, 768));
    EXPECT_LE(small.width(), 1366);
    EXPECT_LE(small.height(), 768);
}

TEST(ItemGridModelTest, portraitAndLandscapeThumbnailsTakeTheSameRoom)
{
    QTemporaryDir folder;
    QImage tall(60, 120, QImage::Format_RGB32);
    tall.fill(Qt::red);
    QImage wide(120, 60, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    QDir().mkpath(folder.filePath("Pictures"));
    ASSERT_TRUE(tall.save(folder.filePath("Pictures/tall.jpg")));
    ASSERT_TRUE(wide.save(folder.filePath("Pictures/wide.jpg")));
    writeAll(folder.filePath("Game.ini"),
             "[Main]\r\nCategoryCount=1\r\n[Category]\r\nCategory1ItemsCount=2\r\n"
             "[Category1]\r\nItem1File=Pictures\\tall.jpg\r\nItem1Name=Tall\r\n"
             "Item2File=Pictures\\wide.jpg\r\nItem2Name=Wide\r\n");
    GameDocument document;
    ASSERT_EQ(document.open(folder.path()), QString());
    platform::PictureService pictures;
    editor::ThumbnailLoader thumbnails(pictures, QSize(64, 64));
    editor::ItemGridModel model(&document, &thumbnails);
    for (int shown = 0; shown < 2; ++shown) {
        model.setCategory(0);
        for (int row = 0; row < 2; ++row)
            model.data(model.index(row), Qt::DecorationRole);
        ASSERT_TRUE(QTest::qWaitFor([&] { return thumbnails.pending() == 0; }, 20000));
        for (int row = 0; row < 2; ++row)
            EXPECT_EQ(model.data(model.index(row), Qt::DecorationRole).value<QPixmap>().size(), QSize(64, 64)) << row;
    }
}

// A folder that cannot be written opens for looking only: nothing can be
// edited and the window says why.
TEST(EditorWindowTest, readOnlyFolderOpensForLookingOnly)
{
    QTemporaryDir folder;
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    writeAll(folder.filePath("Game.ini"), "[Main]\r\nCategoryCount=1\r\n[Category]\r\nCategory1ItemsCount=0\r\n");
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QFile probe(folder.filePath("probe"));
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        GTEST_SKIP() << "running as root: permissions do not apply";
    }
    EditorWindow window;
    ASSERT_TRUE(window.openFolder(folder.path()));
    EXPECT_TRUE(window.document()->isReadOnly());
    EXPECT_FALSE(window.messageBar()->isHidden());
    EXPECT_FALSE(window.categoryView()->model()->flags(window.categoryView()->model()->index(0, 0)) &
                 Qt::ItemIsEditable);
    EXPECT_NE(window.document()->addCategory("x"), QString());
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace
