// The game's command line: one game folder at most, the child who plays, the
// window toolkit's own options accepted and ignored so that they cannot move
// or restyle the window.
#include "app/game_arguments.h"

#include <gtest/gtest.h>

namespace {

TEST(GameArguments, TakesOneFolderAndIgnoresToolkitOptions)
{
    struct Case {
        QStringList arguments;
        QString folder;
        QString refusal; // empty: accepted
        QString child = {};
    };
    const QString longName(10000, QChar(u'Я'));
    const Case cases[] = {
        {{}, {}, {}},
        {{"My pictures"}, "My pictures", {}},
        {{"-geometry", "400x300+100+100"}, {}, {}},
        {{"-style=fusion", "-reverse", "Out"}, "Out", {}},
        {{"--platform", "xcb", "Out"}, "Out", {}},
        // The launcher names the demo's folder, which a folder on the command line overrides.
        {{"--default-folder", "/demo", "-reverse"}, "/demo", {}},
        {{"--default-folder", "/demo", "-reverse", "Out"}, "Out", {}},
        {{"Out", "Other"}, {}, "Only one game folder can be played at a time."},
        {{"--verbose"}, {}, "Unknown option --verbose."},
        {{"-reverse", "-v=1"}, {}, "Unknown option -v=1."},
        {{"-geometry"}, {}, "Unknown option -geometry."}, // an option that lacks its value
        {{""}, {}, "The game folder named is empty."},
        // The child's name is passed on as written, whatever it holds.
        {{"--child", "Маша", "Out"}, "Out", {}, "Маша"},
        {{"Out", "--child=O'Brien \"Jr\"; DROP TABLE child;--"}, "Out", {}, "O'Brien \"Jr\"; DROP TABLE child;--"},
        {{"-child", " Петя  "}, {}, {}, " Петя  "},
        {{"--child", longName}, {}, {}, longName},
        {{"--child", ""}, {}, "The child's name is empty."},
        {{"--child=   ", "Out"}, {}, "The child's name is empty."},
        {{"Out", "--child"}, {}, "Unknown option --child."}, // the name is missing
    };
    for (const Case& c : cases) {
        const GameArguments parsed = parseGameArguments(c.arguments);
        const std::string line = c.arguments.join(' ').toStdString();
        EXPECT_EQ(parsed.refusal, c.refusal) << line;
        if (!c.refusal.isEmpty())
            continue;
        EXPECT_EQ(parsed.folder, c.folder) << line;
        EXPECT_EQ(parsed.child, c.child) << line;
        EXPECT_FALSE(parsed.help) << line;
    }
    EXPECT_TRUE(parseGameArguments({"--help"}).help);
    EXPECT_TRUE(parseGameArguments({"-h"}).help);
}

} // namespace
