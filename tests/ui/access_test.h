#pragma once

#include "games/game_play_test.h"
#include "ui/focus_frame.h"
#include "ui/player_access.h"

#include <QTest>
#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// The main window driven by keys: the steps the tests of keyboard play,
// scanning and speech share.
class AccessTest : public GamePlayTest {
protected:
    PlayerAccess& access() { return w().access(); }
    QString focused() { return access().focusedItem(); }
    void key(Qt::Key key) { QTest::keyClick(window.get(), key); }
    void keys(std::initializer_list<Qt::Key> sequence)
    {
        for (Qt::Key k : sequence)
            key(k);
    }
    // The tile the focus frame surrounds, if it shows.
    QString framedTile()
    {
        const FocusFrame& frame = access().focusFrame();
        return frame.framed() && frame.isVisible() ? frame.framed()->objectName() : QString();
    }
    void setAccess(const QString& key, const QString& value)
    {
        ini.set(QStringLiteral("Access"), key, value);
        writeIni();
    }
};
