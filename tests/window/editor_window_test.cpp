// The picture-catalogue editor as a user meets it: the real program in a real
// X server, opened on a folder, seen through screenshots and driven with the
// pointer and the keyboard through xdotool.

#include "platform/cp1251.h"
#include "window_support.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <QScopeGuard>
#include <functional>
#include <optional>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The centre of the pixels of `colour` on the screen (a thumbnail), when there
// are at least a thumbnail's worth of them.
std::optional<QPoint> findColour(const QImage& screen, QColor colour)
{
    qint64 x = 0;
    qint64 y = 0;
    qint64 count = 0;
    for (int row = 0; row < screen.height(); row += 2) {
        for (int column = 0; column < screen.width(); column += 2) {
            const QColor pixel = screen.pixelColor(column, row);
            if (std::abs(pixel.red() - colour.red()) < 24 && std::abs(pixel.green() - colour.green()) < 24 &&
                std::abs(pixel.blue() - colour.blue()) < 24) {
                x += column;
                y += row;
                ++count;
            }
        }
    }
    if (count < 400)
        return std::nullopt; // a 40x40 thumbnail sampled every second pixel
    return QPoint(int(x / count), int(y / count));
}

std::optional<QPoint> waitForColour(QColor colour, int ms = 20000)
{
    QElapsedTimer timer;
    timer.start();
    do {
        if (const auto found = findColour(screenshot(), colour))
            return found;
        pause(100);
    } while (timer.elapsed() < ms);
    return std::nullopt;
}

bool waitForFile(const QString& path, const std::function<bool(const QByteArray&)>& isDone, int ms = 10000)
{
    QElapsedTimer timer;
    timer.start();
    do {
        if (isDone(readAll(path)))
            return true;
        pause(100);
    } while (timer.elapsed() < ms);
    return false;
}

const QColor kColours[] = {QColor(220, 30, 30), QColor(30, 160, 40), QColor(40, 60, 220), QColor(230, 200, 20)};

// Opens a folder of four coloured pictures in the editor; the thumbnails show,
// renaming one and pressing Ctrl+S writes Game.ini, and Ctrl+Z then Ctrl+S
// gives back the file byte for byte.
TEST(EditorWindowUnderX, editsSavesAndUndoesThroughTheKeyboard)
{
    const QString editor = qEnvironmentVariable("PG_EDITOR_EXECUTABLE");
    ASSERT_FALSE(editor.isEmpty()) << "PG_EDITOR_EXECUTABLE is not set";
    QTemporaryDir folder;
    QString ini = QStringLiteral("[Main]\r\nCategoryCount=1\r\n\r\n[Category]\r\nCategory1ItemsCount=4\r\n\r\n"
                                 "[Category1]\r\n;Name=Цвета\r\n");
    const QStringList names = {QStringLiteral("Красный"), QStringLiteral("Зелёный"), QStringLiteral("Синий"),
                               QStringLiteral("Жёлтый")};
    QDir().mkpath(folder.filePath("Pictures"));
    for (int i = 0; i < 4; ++i) {
        QImage picture(300, 200, QImage::Format_RGB32);
        picture.fill(kColours[i]);
        ASSERT_TRUE(picture.save(folder.filePath(QStringLiteral("Pictures/%1.jpg").arg(i + 1))));
        ini += QStringLiteral("Item%1File=Pictures\\%1.jpg\r\nItem%1Name=%2\r\n").arg(i + 1).arg(names[i]);
    }
    const QByteArray original = *platform::encodeCp1251(ini);
    const QString iniPath = folder.filePath("Game.ini");
    {
        QFile file(iniPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(original);
    }

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LANGUAGE", "en");
    environment.insert("LC_ALL", "C.UTF-8");
    process.setProcessEnvironment(environment);
    process.start(editor, {folder.path()});
    ASSERT_TRUE(process.waitForStarted());
    const auto stop = qScopeGuard([&] {
        process.kill();
        process.waitForFinished();
    });

    // Every thumbnail arrives on the screen.
    std::optional<QPoint> red;
    for (int i = 0; i < 4; ++i) {
        const auto found = waitForColour(kColours[i]);
        ASSERT_TRUE(found.has_value()) << "thumbnail " << i + 1 << " is not on the screen";
        if (i == 0)
            red = found;
    }
    if (const QString shots = qEnvironmentVariable("PG_SCREENSHOT_DIR"); !shots.isEmpty())
        screenshot().save(QDir(shots).filePath("editor_under_x.png"));

    // Select the red picture, rename it, save.
    runTool("xdotool", {"mousemove", QString::number(red->x()), QString::number(red->y()), "click", "1"});
    pause(300);
    runTool("xdotool", {"key", "F2"});
    pause(300);
    runTool("xdotool", {"key", "ctrl+a"});
    runTool("xdotool", {"type", "--delay", "30", "Rot"});
    runTool("xdotool", {"key", "Return"});
    pause(300);
    runTool("xdotool", {"key", "ctrl+s"});
    ASSERT_TRUE(waitForFile(iniPath, [](const QByteArray& bytes) { return bytes.contains("Item1Name=Rot\r\n"); }))
        << readAll(iniPath).toStdString();
    EXPECT_EQ(readAll(iniPath + ".bak"), original);

    runTool("xdotool", {"key", "ctrl+z"});
    pause(300);
    runTool("xdotool", {"key", "ctrl+s"});
    EXPECT_TRUE(waitForFile(iniPath, [&](const QByteArray& bytes) { return bytes == original; }))
        << readAll(iniPath).toStdString();
}

// --help and a wrong option are answered on the terminal, whole in the
// user's language; no window opens and nothing is taken for a folder.
TEST(EditorCommandLine, answersHelpAndWrongOptionsWithoutAWindow)
{
    const QString editor = qEnvironmentVariable("PG_EDITOR_EXECUTABLE");
    ASSERT_FALSE(editor.isEmpty()) << "PG_EDITOR_EXECUTABLE is not set";
    struct Case {
        QString option;
        const char* lang;
        int status;
        QString said;
        QString neverSaid;
    };
    const Case cases[] = {
        {"--help", "C", 0, "FOLDER", {}},
        {"--no-such-option", "C", 1, "no-such-option", {}},
        {"--help", "ru_RU.UTF-8", 0, QStringLiteral("ПАПКА"), "Options"},
        {"--no-such-option", "ru_RU.UTF-8", 1, QStringLiteral("использование"), "Unknown"},
    };
    for (const Case& c : cases) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LANG", c.lang);
        environment.remove("LC_ALL");
        environment.remove("LC_MESSAGES");
        environment.remove("LANGUAGE");
        process.setProcessEnvironment(environment);
        process.start(editor, {c.option});
        ASSERT_TRUE(process.waitForFinished(60000)) << c.option.toStdString();
        EXPECT_EQ(process.exitCode(), c.status) << c.option.toStdString();
        const QString said = QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
        EXPECT_TRUE(said.contains(c.said)) << said.toStdString();
        if (!c.neverSaid.isEmpty()) {
            EXPECT_FALSE(said.contains(c.neverSaid)) << said.toStdString();
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
