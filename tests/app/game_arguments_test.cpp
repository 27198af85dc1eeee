// The game's command line: one game folder at most, the window toolkit's own
// options accepted and ignored so that they cannot move or restyle the window.
#include "app/game_arguments.h"

#include <gtest/gtest.h>

namespace {

TEST(GameArguments, TakesOneFolderAndIgnoresToolkitOptions)
{
    struct Case {
        QStringList arguments;
        QString folder;
        QString refusal; // empty: accepted
    };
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
    };
    for (const Case& c : cases) {
        const GameArguments parsed = parseGameArguments(c.arguments);
        const std::string line = c.arguments.join(' ').toStdString();
        EXPECT_EQ(parsed.refusal, c.refusal) << line;
        if (!c.refusal.isEmpty())
            continue;
        EXPECT_EQ(parsed.folder, c.folder) << line;
        EXPECT_FALSE(parsed.help) << line;
    }
    EXPECT_TRUE(parseGameArguments({"--help"}).help);
    EXPECT_TRUE(parseGameArguments({"-h"}).help);
}

} // namespace
