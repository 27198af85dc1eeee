// The game's command line: one game folder at most, the window toolkit's own
// options set aside so that they cannot move or restyle the window.
#include "app/game_arguments.h"

#include <gtest/gtest.h>

namespace {

TEST(GameArguments, TakesOneFolderAndSetsToolkitOptionsAside)
{
    struct Case {
        QStringList arguments;
        QString folder;
        bool refused;
        QStringList setAside;
    };
    const Case cases[] = {
        {{}, {}, false, {}},
        {{"My pictures"}, "My pictures", false, {}},
        {{"-geometry", "400x300+100+100"}, {}, false, {"-geometry", "400x300+100+100"}},
        {{"-style=fusion", "-reverse", "Out"}, "Out", false, {"-style=fusion", "-reverse"}},
        {{"--platform", "xcb", "Out"}, "Out", false, {"--platform", "xcb"}},
        {{"Out", "Other"}, {}, true, {}},
        {{"--verbose"}, {}, true, {}},
        {{"-geometry"}, {}, true, {}}, // an option that lacks its value
        {{""}, {}, true, {}},
    };
    for (const Case& c : cases) {
        const GameArguments parsed = parseGameArguments(c.arguments);
        const std::string line = c.arguments.join(' ').toStdString();
        EXPECT_EQ(!parsed.refusal.isEmpty(), c.refused) << line;
        if (c.refused)
            continue;
        EXPECT_EQ(parsed.folder, c.folder) << line;
        EXPECT_EQ(parsed.setAside, c.setAside) << line;
        EXPECT_FALSE(parsed.help) << line;
    }
    EXPECT_TRUE(parseGameArguments({"--help"}).help);
}

} // namespace
