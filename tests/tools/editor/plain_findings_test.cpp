// The editor's findings in a parent's words: categories by name, what to do,
// a near-miss key named, a UTF-8 line shown as it was meant.

#include "editor/catalogue.h"
#include "catalogue/ini_text.h"
#include "editor/plain_findings.h"

#include "check_ini/ini_checker.h"
#include "platform/cp1251.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using check_ini::Severity;
using editor::PlainFinding;

// Runs the whole chain on one ini held in memory: the checker's findings, the catalogue read from
// the same bytes, and the two put together in plain words. The folder handed to the checker is
// empty and is removed on return, so the pictures an ini names do not exist there; tests therefore
// look for the findings they mean by text and do not count them all.
std::vector<PlainFinding> plainFor(const QByteArray& bytes)
{
    QTemporaryDir folder;
    const catalogue::IniText text(bytes);
    return editor::plainFindings(check_ini::checkGameIni(bytes, folder.path()), editor::readCatalogue(text), bytes);
}

// Returns the first finding whose text holds the part, matching case, or null. The pointer leads
// into the caller's vector, so that vector must be a named variable that outlives it and stays
// unchanged; passing plainFor(...) directly would leave it dangling.
const PlainFinding* withText(const std::vector<PlainFinding>& plain, const QString& part)
{
    for (const PlainFinding& finding : plain) {
        if (finding.text.contains(part))
            return &finding;
    }
    return nullptr;
}

// Joins the texts, without the details, one to a line, so that a failed expectation shows what was
// said instead.
std::string all(const std::vector<PlainFinding>& plain)
{
    QString text;
    for (const PlainFinding& finding : plain)
        text += finding.text + QLatin1Char('\n');
    return text.toStdString();
}

TEST(PlainFindingsTest, speakOfCategoriesByNameAndSayWhatToDo)
{
    // Two named categories, too few for match the category; one of 5 pictures, one of 2.
    QByteArray ini = *platform::encodeCp1251(
        QStringLiteral("[Main]\r\nCategoryCount=2\r\n[Game2]\r\nRepaet=5\r\nTime1=30\r\nTime2=60\r\nInfo=Найди\r\n"
                       "[Category]\r\nCategory1ItemsCount=5\r\nCategory2ItemsCount=2\r\n"
                       "[Category1]\r\n;Name=Фрукты\r\nItem1File=a.jpg\r\nItem2File=b.jpg\r\nItem3File=c.jpg\r\n"
                       "Item4File=d.jpg\r\nItem5File=e.jpg\r\n"
                       "[Category2]\r\n;Name=Звери\r\nItem1File=f.jpg\r\nItem2File=g.jpg\r\n"));
    // Appended after the encoding, since encodeCp1251 would turn the letters into single bytes and
    // there would be no UTF-8 line to find. The space before 30 also ends the hex escape \xB0,
    // which would otherwise take in the digits.
    ini += "[Game1]\r\nInfo=\xD0\x97\xD0\xB0 30 \xD1\x81\xD0\xB5\xD0\xBA\r\n"; // "За 30 сек" saved as UTF-8
    const std::vector<PlainFinding> plain = plainFor(ini);

    const PlainFinding* pair =
        withText(plain, QStringLiteral("Category \"Фрукты\" has 5 pictures: \"Find the pair\" is better with 8"));
    // ASSERT leaves the test here on null, which the uses of the pointer below rely on.
    ASSERT_NE(pair, nullptr) << all(plain);
    EXPECT_EQ(pair->severity, Severity::Warning);
    EXPECT_TRUE(pair->details.contains(QLatin1String("Category1ItemsCount"))) << "the precise report in the tooltip";
    // Targets count categories from 0, so Category1 is 0.
    EXPECT_EQ(pair->target.category, 0);

    const PlainFinding* odd =
        withText(plain, QStringLiteral("Category \"Звери\" has 2 pictures: \"Odd one out?\" needs at least 3"));
    ASSERT_NE(odd, nullptr) << all(plain);
    EXPECT_EQ(odd->severity, Severity::Error);

    EXPECT_NE(withText(plain, QStringLiteral("\"Match the category\" needs 8 categories; there are 2")), nullptr)
        << all(plain);

    // The typo and the missing key are one line, as serious as the missing key.
    const PlainFinding* typo = withText(plain, QStringLiteral("did you mean Repeat?"));
    ASSERT_NE(typo, nullptr) << all(plain);
    EXPECT_EQ(typo->severity, Severity::Error);
    EXPECT_EQ(typo->target.place, editor::FindingTarget::Place::GameSettings);
    // Either phrase may appear alone; both in one text would be a second report of the missing
    // key, beside the typo's line.
    for (const PlainFinding& finding : plain) {
        EXPECT_FALSE(finding.text.contains(QLatin1String("number of tasks")) &&
                     finding.text.contains(QLatin1String("Find the pair")))
            << "the missing Repeat is said once: " << finding.text.toStdString();
    }

    const PlainFinding* utf8 = withText(plain, QStringLiteral("UTF-8"));
    ASSERT_NE(utf8, nullptr) << all(plain);
    EXPECT_TRUE(utf8->text.contains(QStringLiteral("Info=За 30 сек"))) << utf8->text.toStdString();

    // Only the texts are held to this: the details keep the key names, as the check for
    // Category1ItemsCount above requires.
    for (const PlainFinding& finding : plain) {
        EXPECT_FALSE(finding.text.contains(QLatin1String("Category1")) ||
                     finding.text.contains(QLatin1String("category 2")))
            << "categories by name: " << finding.text.toStdString();
    }
}

// A catalogue of `categories` categories of `pictures` pictures each.
QByteArray catalogueOf(int categories, int pictures)
{
    QString ini = QStringLiteral("[Main]\r\nCategoryCount=%1\r\n[Category]\r\n").arg(categories);
    for (int c = 1; c <= categories; ++c)
        ini += QStringLiteral("Category%1ItemsCount=%2\r\n").arg(c).arg(pictures);
    for (int c = 1; c <= categories; ++c) {
        // One arg fills both %1 marks, so section 3 is [Category3] with the name Кат3.
        ini += QStringLiteral("[Category%1]\r\n;Name=Кат%1\r\n").arg(c);
        // The item number fills both %1 marks first, then the category fills %2: item 3 of
        // category 2 gives Item3File=2_3.jpg, so no file name occurs twice.
        for (int i = 1; i <= pictures; ++i)
            ini += QStringLiteral("Item%1File=%2_%1.jpg\r\n").arg(i).arg(c);
    }
    return *platform::encodeCp1251(ini);
}

// A category of fewer than 8 pictures fails a board of find the pair as
// often as the checker reckons: on every board with one category, often
// with few, and so rarely with many that it is only worth knowing.
TEST(PlainFindingsTest, fewPicturesForFindThePairAreWeighedByTheCheckersOdds)
{
    struct Case {
        int categories, pictures;
        Severity severity;
        const char* said; // in the editor's words
        const char* checker; // in the checker's report, in the tooltip
    };
    // The odds agree with 8 draws, each equally likely to fall on any category, where more fall on
    // this one than it has pictures. For 2 categories of 5 that is 6 or more of 8: (28+8+1)/256,
    // about 14%. For 3 categories it is 129/6561, about 2%, and the severity drops from Warning to
    // Note.
    const Case cases[] = {
        {1, 5, Severity::Error, "has 5 pictures: \"Find the pair\" is better with 8", "every board"},
        {2, 5, Severity::Warning, "has 5 pictures: \"Find the pair\" is better with 8",
         "often, on about 14% of boards"},
        {8, 4, Severity::Note, "has 4 pictures: about 1 board in 813 of \"Find the pair\" shows an error",
         "1 board in 813"},
        {8, 5, Severity::Note, "has 5 pictures: about 1 board in 11,741 of \"Find the pair\" shows an error",
         "1 board in 11741"},
        {3, 5, Severity::Note, "has 5 pictures: about 2% of the boards of \"Find the pair\" show an error",
         "occasionally, on about 2% of boards"},
    };
    for (const Case& c : cases) {
        const std::vector<PlainFinding> plain = plainFor(catalogueOf(c.categories, c.pictures));
        // All categories of a case are alike, so the first one, Кат1, stands for the rest.
        const PlainFinding* pair = withText(plain, QStringLiteral("Category \"Кат1\" ") + QString::fromUtf8(c.said));
        ASSERT_NE(pair, nullptr) << c.categories << " categories\n" << all(plain);
        EXPECT_EQ(pair->severity, c.severity) << c.categories << " categories";
        EXPECT_TRUE(pair->details.contains(QString::fromUtf8(c.checker))) << pair->details.toStdString();
    }
    // With 8 pictures a category cannot run out in 8 draws, so neither wording may appear for any
    // of the 8 categories.
    const std::vector<PlainFinding> enough = plainFor(catalogueOf(8, 8));
    EXPECT_EQ(withText(enough, QStringLiteral("is better with 8")), nullptr) << all(enough);
    EXPECT_EQ(withText(enough, QStringLiteral("8 pictures avoid that")), nullptr) << all(enough);
}

TEST(PlainFindingsTest, nearestKeyFindsSmallSlipsOnly)
{
    const QStringList keys = {"Info", "Repeat", "Time1", "Time2"};
    struct Case {
        const char* written;
        const char* expected;
    };
    // The slips are two letters swapped, a different case with a digit added, a letter dropped
    // inside and one dropped at the end. Tme1 is one letter from Time1 but two from Time2, so the
    // nearer wins. An empty expectation means that no key is close enough to suggest.
    const Case cases[] = {{"Repaet", "Repeat"}, {"repeat1", "Repeat"}, {"Tme1", "Time1"},
                          {"Inf", "Info"},      {"Colour", ""},        {"Speed", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(editor::nearestKey(c.written, keys), QString::fromLatin1(c.expected)) << c.written;
}

} // namespace
