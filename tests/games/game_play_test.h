#pragma once

#include "support/main_window_fixture.h"

// The main window fixture with the steps the game tests share: reading a
// play's tasks remaining, its result and its tiles.
class GamePlayTest : public MainWindowTest {
protected:
    int tasksRemaining(int game) { return w().panel(QStringLiteral("paGame%1").arg(game)).tag; }
    bool secondsRunning() { return w().timer(QStringLiteral("tmMain")).enabled(); }
    QString resultText() { return w().label(QStringLiteral("laResult")).text(); }
    QString tileName(int game, int tile) { return QStringLiteral("imGame%1%2").arg(game).arg(tile); }

    // Runs a step of the program as an event, so a failure is reported as the
    // program reports it instead of reaching the test.
    template <typename Step> void asEvent(Step step)
    {
        platform::dispatchEvent([&] { step(); });
    }
};
