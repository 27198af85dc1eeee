// Two starts of the game: the second never makes a second window. For the
// same child and folder it brings the first to the front; for another child
// the first asks the adult, and only a yes ends the first play.

#include "window_support.h"

#include <QApplication>
#include <QDir>
#include <QMap>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The game's windows on the screen (its own, and a question of its own).
QStringList gameWindowIds()
{
    const QString found = runTool("xdotool", {"search", "--onlyvisible", "--name", "Игра"});
    return found.isEmpty() ? QStringList() : found.split('\n');
}

int gameWindows()
{
    return int(gameWindowIds().size());
}

// Answers the question the open game asks with `key`. There is no window
// manager to hand the question the keyboard: the pointer rests on it and it
// is given the input focus, as a window manager would.
void answerQuestion(const QString& firstWindow, const char* key)
{
    pause(500); // the question is drawn and ready for keys
    for (const QString& window : gameWindowIds()) {
        if (window == firstWindow)
            continue;
        const QStringList shell = runTool("xdotool", {"getwindowgeometry", "--shell", window}).split(QLatin1Char('\n'));
        QMap<QString, int> geometry;
        for (const QString& line : shell)
            geometry.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1).toInt());
        runTool(
            "xdotool",
            {"mousemove", QString::number(geometry["X"] + geometry["WIDTH"] / 2), QString::number(geometry["Y"] + 12)});
        runTool("xdotool", {"windowfocus", "--sync", window});
    }
    pause(200);
    runTool("xdotool", {"key", key});
}

bool waitForWindows(int count, int ms = 15000)
{
    for (int waited = 0; waited < ms; waited += 100) {
        if (gameWindows() == count)
            return true;
        pause(100);
    }
    return false;
}

class OneGameWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", home.filePath("data"));
        environment.remove("PICTURE_GAMES_JOURNAL");
        folder = home.filePath("game");
        QDir().mkpath(folder);
        // The demo's Game.ini names its pictures relative to the demo folder.
        QFile::copy(qEnvironmentVariable("PG_BUILD_DIR") + "/demo/Game.ini", folder + "/Game.ini");
        QFile::link(qEnvironmentVariable("PG_BUILD_DIR") + "/demo/Pictures", folder + "/Pictures");
    }
    void TearDown() override
    {
        for (auto& game : games) {
            game->kill();
            game->waitForFinished();
        }
    }
    QProcess& start(const QString& child)
    {
        games.push_back(std::make_unique<QProcess>());
        QProcess& game = *games.back();
        game.setProcessEnvironment(environment);
        game.start(qEnvironmentVariable("PG_GAME_EXECUTABLE"), {"--child", child, folder});
        EXPECT_TRUE(game.waitForStarted());
        return game;
    }
    static bool endsWithin(QProcess& game, int ms)
    {
        for (int waited = 0; waited < ms && game.state() != QProcess::NotRunning; waited += 100)
            pause(100);
        return game.state() == QProcess::NotRunning;
    }

    QTemporaryDir home;
    QString folder;
    QProcessEnvironment environment;
    std::vector<std::unique_ptr<QProcess>> games;
};

} // namespace

TEST_F(OneGameWindowTest, ASecondStartNeverMakesASecondWindow)
{
    QProcess& first = start("Ваня");
    ASSERT_TRUE(waitForWindows(1)) << "the first game did not show";
    const QString firstWindow = gameWindowIds().value(0);

    QProcess& again = start("Ваня");
    ASSERT_TRUE(endsWithin(again, 15000)) << "the same child's second start ends at once";
    EXPECT_EQ(again.exitCode(), 0);
    EXPECT_EQ(gameWindows(), 1);

    QProcess& masha = start("Маша");
    ASSERT_TRUE(waitForWindows(2)) << "the first game asks the adult";
    answerQuestion(firstWindow, "Escape"); // keep playing
    ASSERT_TRUE(endsWithin(masha, 15000));
    EXPECT_EQ(gameWindows(), 1);
    EXPECT_EQ(first.state(), QProcess::Running) << "Ваня plays on";

    QProcess& mashaAgain = start("Маша");
    ASSERT_TRUE(waitForWindows(2));
    answerQuestion(firstWindow, "Return"); // end Ваня's play, start Маша's
    ASSERT_TRUE(endsWithin(first, 20000)) << "Ваня's game ends";
    ASSERT_TRUE(waitForWindows(1)) << "Маша's game takes its place";
    pause(500);
    EXPECT_EQ(mashaAgain.state(), QProcess::Running);
    EXPECT_EQ(gameWindows(), 1);
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
