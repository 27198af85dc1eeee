// Game folders a stranger may hand over, each through every program that
// reads or writes one: the game's start, the checker, the editor (open,
// delete a picture, save) and the builder writing over the folder. None
// waits, none writes, renames or deletes anything outside the folder, and
// each says in plain words what it refused.

#include "app/game_ini_refusal.h"
#include "build_catalogue/catalogue_builder.h"
#include "check_ini/ini_checker.h"
#include "editor/game_document.h"
#include "tools/editor/file_bytes.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QTemporaryDir>
#include <QStringEncoder>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Builds each odd game folder in a temporary directory next to a separate home folder, then runs
// the programs over it in turn. The rows of kCases pair a function that makes the folder with the
// words expected from the game, the checker and the editor. The home folder is recorded once the
// row is built and again after the builder has run, so a write through a link shows up as a
// changed path. This INI text is the valid base from which the rows depart.
const QByteArray kGameIni = "[Main]\r\nCategoryCount=1\r\n[Category]\r\nCategory1ItemsCount=1\r\n"
                            "[Category1]\r\n;Name=Звери\r\nItem1File=Pictures\\photo.bmp\r\nItem1Name=Cat\r\n";

// QFile does not create missing folders, so the parent is made first; mkpath also succeeds when it
// already exists. A failed assertion returns from this helper alone, and the calling test goes on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray bitmap()
{
    QImage tile(8, 8, QImage::Format_RGB32);
    tile.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    tile.save(&buffer, "BMP");
    return bytes;
}

// Takes the target first, as QFile::link does. The call fails if something already exists at
// `path`, so a row must link a name before anything else creates it.
void link(const QString& target, const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    ASSERT_TRUE(QFile::link(target, path)) << path.toStdString();
}

// Opening a pipe for reading blocks until a writer opens the other end. None does here, so a
// program that opened it plainly would hang the test instead of failing it.
void fifo(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
}

// Every file below `folder` (links not followed) with its bytes, or its
// kind for what is not an ordinary file.
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    QMap<QString, QByteArray> files;
    // Hidden brings in names such as .bashrc, and System brings in pipes, devices and broken
    // links; without them a change there would go unseen.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        // The link test comes first because isFile() and isDir() answer for the target of a link.
        // What is neither file nor folder is recorded by kind alone, since reading a pipe would
        // block.
        if (info.isSymLink())
            files.insert(path, "link to " + QFile::encodeName(info.symLinkTarget()));
        else if (info.isFile())
            files.insert(path, editor_tests::readAll(path));
        else
            files.insert(path, info.isDir() ? "folder" : "special");
    }
    return files;
}

// The paths whose bytes or kind differ between two snapshots.
std::string differences(const QMap<QString, QByteArray>& before, const QMap<QString, QByteArray>& after)
{
    QStringList changed;
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (after.value(it.key(), "<gone>") != it.value())
            changed << it.key();
    }
    // The first pass walks the old paths alone, so added files need this second one.
    for (auto it = after.begin(); it != after.end(); ++it) {
        if (!before.contains(it.key()))
            changed << it.key() + " (new)";
    }
    return changed.join(QLatin1Char('\n')).toStdString();
}

struct Case {
    const char* name;
    // Makes the game folder `game`; `outside` is the user's own folder beside it.
    std::function<void(const QString& game, const QString& outside)> make;
    const char* gameRefusal; // nullptr: the game plays it
    const char* checkerReadError; // nullptr: the checker reads it
    const char* checkerFinding; // nullptr: nothing to look for
    const char* editorOpenError; // nullptr: the editor opens, edits and saves it
    const char* editorLeftAlone; // nullptr: the save leaves nothing alone
};

void standardFolder(const QString& game)
{
    writeFile(game + "/Game.ini", kGameIni);
    writeFile(game + "/Pictures/photo.bmp", bitmap());
}

const Case kCases[] = {
    {"Game.ini.bak a link to the user's .bashrc",
     [](const QString& game, const QString& outside) {
         // A backup written through this link would replace the contents of .bashrc.
         standardFolder(game);
         writeFile(outside + "/.bashrc", "alias ls='ls --color'\n");
         link(outside + "/.bashrc", game + "/Game.ini.bak");
     },
     nullptr, nullptr, "leads out of the game folder", nullptr, nullptr},
    {"Game.ini a link to a file elsewhere",
     [](const QString& game, const QString& outside) {
         // standardFolder cannot be used here: it would create Game.ini as an ordinary file, and
         // the link could then not be made under that name.
         writeFile(outside + "/real.ini", kGameIni);
         link(outside + "/real.ini", game + "/Game.ini");
         writeFile(game + "/Pictures/photo.bmp", bitmap());
     },
     nullptr, nullptr, "leads out of the game folder", nullptr, nullptr},
    {"Pictures a link to the user's photos",
     [](const QString& game, const QString& outside) {
         // Pictures is left uncreated until the link takes its name. The item's path then reaches
         // Photos/photo.bmp in the home folder, so deleting the picture in the editor must not
         // remove the user's file.
         writeFile(game + "/Game.ini", kGameIni);
         writeFile(outside + "/Photos/photo.bmp", bitmap());
         link(outside + "/Photos", game + "/Pictures");
     },
     nullptr, nullptr, "leads out of the game folder", nullptr, "photo.bmp was left alone"},
    {"Game.ini a named pipe", [](const QString& game, const QString&) { fifo(game + "/Game.ini"); },
     "not an ordinary file", "not an ordinary file", nullptr, "not an ordinary file", nullptr},
    {"Game.ini a link to /dev/zero", [](const QString& game, const QString&) { link("/dev/zero", game + "/Game.ini"); },
     "not an ordinary file", "not an ordinary file", nullptr, "not an ordinary file", nullptr},
    {"Game.ini of 65 MB",
     [](const QString& game, const QString&) {
         writeFile(game + "/Game.ini", kGameIni);
         // Growing the file keeps the valid text at its start, so its size is what gets it
         // refused: 65 * 1024 * 1024 is 68157440 bytes, 1 MB above the limit.
         QFile(game + "/Game.ini").resize(65LL * 1024 * 1024);
     },
     "64 MB", "64 MB", nullptr, "64 MB", nullptr},
    {"Game.ini in UTF-16",
     [](const QString& game, const QString&) {
         QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
         writeFile(game + "/Game.ini", utf16.encode(QString::fromUtf8(kGameIni)));
     },
     "UTF-16", nullptr, "UTF-16", nullptr, nullptr},
    {"a count of 2147483647 items",
     [](const QString& game, const QString&) {
         // The count is the largest signed 32-bit integer, so a loop up to it could stall the test
         // and adding one would overflow. The sound key can be appended at the end because
         // [Category1] is the last section.
         writeFile(game + "/Game.ini",
                   QByteArray(kGameIni).replace("ItemsCount=1", "ItemsCount=2147483647") +
                       "Item1Sound=Sounds\\pipe.ogg\r\n");
         writeFile(game + "/Pictures/photo.bmp", bitmap());
         fifo(game + "/Sounds/pipe.ogg");
     },
     nullptr, nullptr, "not an ordinary file", nullptr, nullptr},
};

TEST(HostileFoldersTest, NothingWaitsAndNothingOutsideTheFolderChanges)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        const QString game = root.filePath("game");
        const QString outside = root.filePath("home");
        QDir().mkpath(game);
        QDir().mkpath(outside);
        c.make(game, outside);
        // Taken after make, which fills the home folder itself, and before the first program runs.
        // The game folder is not compared, as saving and building may change it.
        const QMap<QString, QByteArray> before = snapshot(outside);
        const QString iniPath = game + "/Game.ini";

        const QString refusal = gameIniRefusal(iniPath);
        if (c.gameRefusal) {
            EXPECT_TRUE(refusal.contains(QLatin1String(c.gameRefusal))) << refusal.toStdString();
            EXPECT_TRUE(refusal.contains(iniPath)) << refusal.toStdString();
        } else {
            EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
        }

        const check_ini::FileCheck check = check_ini::checkGameIniFile(iniPath, game);
        // A row without a read error must be readable even when it has findings: the UTF-16 file
        // is refused by the game, yet the checker reads it and reports it.
        EXPECT_EQ(check.readable, c.checkerReadError == nullptr);
        if (c.checkerReadError) {
            EXPECT_TRUE(check.readError.contains(QLatin1String(c.checkerReadError))) << check.readError.toStdString();
        }
        if (c.checkerFinding) {
            EXPECT_TRUE(std::any_of(check.findings.begin(), check.findings.end(), [&](const auto& finding) {
                return finding.message.contains(QLatin1String(c.checkerFinding));
            }));
        }

        {
            // The inner scope destroys the document before the builder starts on the same folder.
            editor::GameDocument document;
            const QString opened = document.open(game);
            if (c.editorOpenError) {
                EXPECT_TRUE(opened.contains(QLatin1String(c.editorOpenError))) << opened.toStdString();
                EXPECT_TRUE(opened.contains(iniPath)) << opened.toStdString();
            } else {
                ASSERT_TRUE(opened.isEmpty()) << opened.toStdString();
                if (!document.catalogue().empty()) {
                    if (!document.catalogue()[0].items.empty())
                        document.deleteItems(0, {0});
                    document.renameCategory(0, QStringLiteral("Птицы"));
                }
                QString error;
                EXPECT_EQ(document.save(true, &error), editor::GameDocument::SaveResult::Saved) << error.toStdString();
                // What the editor wrote replaced the links in its place.
                EXPECT_FALSE(QFileInfo(iniPath).isSymLink());
                EXPECT_FALSE(QFileInfo(iniPath + ".bak").isSymLink());
                document.close();
            }
        }

        // The builder told to write over the folder.
        const QString photos = root.filePath("photos");
        // The photos lie beside the home folder, not inside it, so they cannot appear as a new
        // path in the comparison.
        writeFile(photos + "/Birds/owl.bmp", bitmap());
        QStringList told;
        build_catalogue::buildCatalogue({photos, game, {}, true, false, true},
                                        [&](const QString& message) { told << message; });

        EXPECT_EQ(differences(before, snapshot(outside)), "") << told.join('\n').toStdString();
    }
}

} // namespace
