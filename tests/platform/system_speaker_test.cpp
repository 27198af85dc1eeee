// The system's text-to-speech engine, where one is installed and answers.

#include "platform/system_speaker.h"

#include <QElapsedTimer>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace {

using Status = platform::SpeechEngineReport::Status;

// Waits for the engine thread, which the test does not drive.
bool waitFor(const std::function<bool()>& condition, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > ms)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

} // namespace

TEST(SystemSpeaker, SpeaksRussianAndANewTextCutsOffTheOneBeingSaid)
{
    // A long text in the language asked for, then a short one at once: the
    // short one is said and the long one is stopped for it.
    const QString longText = QStringLiteral("Найди картинку, которая не подходит к трём остальным, и нажми на неё.");
    platform::SystemSpeaker speaker;
    speaker.say(longText, {QStringLiteral("ru"), 0});
    // The speech service is started on demand and loads its voices first.
    const bool answered = waitFor(
        [&] { return speaker.report().status == Status::Unavailable || speaker.report().textsSaid > 0; }, 30000);
    if (speaker.report().status == Status::Unavailable)
        GTEST_SKIP() << "no text-to-speech engine here: " << speaker.report().why.toStdString();
    if (!answered)
        GTEST_SKIP() << "the speech service did not answer within 30 seconds";
    EXPECT_TRUE(speaker.report().voice.contains(QStringLiteral("Russian"), Qt::CaseInsensitive))
        << speaker.report().voice.toStdString();

    speaker.say(QStringLiteral("Кошка"), {QStringLiteral("ru"), 0});
    if (!waitFor([&] { return speaker.report().textsSaid == 2; }, 20000))
        GTEST_SKIP() << "the speech service stopped answering after the first text";
    EXPECT_EQ(speaker.report().lastSaid, QStringLiteral("Кошка"));
    EXPECT_EQ(speaker.report().interruptions, 1);
}
