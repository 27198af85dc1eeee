// What the adults' view says of a child's results in few words: the missed
// pictures gathered by picture and by category, the trend over the weeks,
// and the file names it suggests.

#include "editor/missed_by_picture.h"
#include "editor/safe_file_name.h"
#include "editor/week_trend.h"

#include <gtest/gtest.h>

namespace {

using editor::WeekTrend;

journal::CategorisedMiss miss(const char* answer, const char* answerCategory, const char* chosen,
                              const char* chosenCategory, int times)
{
    const QString a = QString::fromUtf8(answer), b = QString::fromUtf8(chosen);
    return {QStringLiteral("Pictures/%1.jpg").arg(a),
            a,
            QString::fromUtf8(answerCategory),
            QStringLiteral("Pictures/%1.jpg").arg(b),
            b,
            QString::fromUtf8(chosenCategory),
            times};
}

// Маша takes a bird for an animal: the horse missed twice for two birds is
// one picture missed twice, and the animals' line says how often a bird was
// chosen of all their misses.
TEST(ResultsSummaries, missesAreGatheredByPictureAndByCategory)
{
    const QList<journal::CategorisedMiss> misses = {
        miss("Кошка", "Животные", "Воробей", "Птицы", 3), miss("Лошадь", "Животные", "Сова", "Птицы", 1),
        miss("Лошадь", "Животные", "Утка", "Птицы", 1),   miss("Кошка", "Животные", "Собака", "Животные", 2),
        miss("Сова", "Птицы", "Утка", "Птицы", 1),        miss("Груша", "", "Яблоко", "", 4),
    };
    const QList<editor::MissedPicture> pictures = editor::groupByPicture(misses);
    ASSERT_EQ(pictures.size(), 4);
    EXPECT_EQ(pictures[0].picture.item, QStringLiteral("Кошка"));
    EXPECT_EQ(pictures[0].times, 5);
    ASSERT_EQ(pictures[0].chosen.size(), 2);
    EXPECT_EQ(pictures[0].chosen[0].picture.item, QStringLiteral("Воробей"));
    EXPECT_EQ(pictures[0].chosen[1].times, 2);
    EXPECT_EQ(pictures[1].picture.item, QStringLiteral("Груша"));
    EXPECT_EQ(pictures[2].picture.item, QStringLiteral("Лошадь"));
    EXPECT_EQ(pictures[2].times, 2);
    EXPECT_EQ(pictures[2].chosen.size(), 2);

    const QList<editor::CategoryConfusion> confusions = editor::categoryConfusions(misses);
    ASSERT_EQ(confusions.size(), 2); // the pear and the apple have no category
    EXPECT_EQ(editor::confusionText(confusions[0]), QStringLiteral("“Животные” confused with “Птицы”: 5 of 7"));
    EXPECT_EQ(editor::confusionText(confusions[1]), QStringLiteral("“Птицы” mixed up among themselves: 1 of 1"));
    // A category's name is shown as written, even one that looks like a placeholder.
    EXPECT_EQ(editor::confusionText({QStringLiteral("%2 %1"), QStringLiteral("Птицы"), 1, 2}),
              QStringLiteral("“%2 %1” confused with “Птицы”: 1 of 2"));
    EXPECT_TRUE(editor::categoryConfusions({}).isEmpty());
}

// The later half of the weeks against the earlier, each over all its boards;
// a change of less than ten points is steady, and a half without a board
// leaves nothing to compare.
TEST(ResultsSummaries, weekTrendComparesTheLaterWeeksWithTheEarlier)
{
    using Direction = WeekTrend::Direction;
    struct Case {
        const char* what;
        QList<std::pair<int, double>> weeks; // tasks, first-try share
        std::optional<Direction> direction;
        double earlier, later;
    };
    const Case cases[] = {
        {"better", {{10, 0.4}, {0, 0}, {10, 0.6}, {10, 0.7}, {0, 0}, {10, 0.9}}, Direction::Better, 0.5, 0.8},
        {"worse", {{4, 1}, {4, 1}, {4, 1}, {4, 0.5}, {4, 0.5}, {4, 0.5}}, Direction::Worse, 1, 0.5},
        {"steady", {{10, 0.5}, {0, 0}, {0, 0}, {10, 0.55}, {0, 0}, {0, 0}}, Direction::Steady, 0.5, 0.55},
        {"boards weigh, not weeks", {{1, 0}, {9, 1}, {0, 0}, {10, 0.9}, {0, 0}, {0, 0}}, Direction::Steady, 0.9, 0.9},
        {"only lately", {{0, 0}, {0, 0}, {0, 0}, {5, 0.6}, {5, 0.8}, {0, 0}}, std::nullopt, 0, 0},
        {"only earlier", {{5, 0.6}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, std::nullopt, 0, 0},
        {"one week", {{5, 0.6}}, std::nullopt, 0, 0},
        {"no weeks", {}, std::nullopt, 0, 0},
    };
    for (const Case& c : cases) {
        QList<journal::WeekFigures> weeks;
        for (const auto& [tasks, share] : c.weeks)
            weeks.append({QDate(2026, 3, 2).addDays(7 * weeks.size()), tasks, share});
        const std::optional<WeekTrend> trend = editor::weekTrend(weeks);
        ASSERT_EQ(trend.has_value(), c.direction.has_value()) << c.what;
        if (!trend)
            continue;
        EXPECT_EQ(trend->direction, *c.direction) << c.what;
        EXPECT_NEAR(trend->earlierShare, c.earlier, 1e-9) << c.what;
        EXPECT_NEAR(trend->laterShare, c.later, 1e-9) << c.what;
    }
}

// A suggested file name any stick or computer takes, from any name.
TEST(ResultsSummaries, suggestedFileNamesAreAcceptedEverywhere)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Маша - Что лишнее?", "Маша - Что лишнее_"},
        {"a:b*c\"d<e>f|g\\h/i", "a_b_c_d_e_f_g_h_i"},
        {"Что изменилось?.", "Что изменилось_"},
        {"..скрытый ", "скрытый"},
        {"con", "_con"},
        {"LPT1.txt", "_LPT1.txt"},
        {"Console", "Console"},
        {"таб\tи\nперенос", "таб_и_перенос"},
        {"???", "___"},
        {"...", "_"},
        {"", "_"},
    };
    for (const auto& [given, expected] : cases)
        EXPECT_EQ(editor::safeFileName(QString::fromUtf8(given)), QString::fromUtf8(expected)) << given;
    EXPECT_EQ(editor::safeFileName(QString(200, QChar(0x44F))).size(), 80);
}

} // namespace
