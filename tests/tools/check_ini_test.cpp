// The Game.ini checker against small files written by the tests: each broken
// file must be reported with the place and the consequence, a sound one not at
// all, and `get` must show values exactly as the game reads them.

#include "check_ini/ini_checker.h"
#include "check_ini/report_format.h"
#include "check_ini/value_query.h"

#include "platform/cp1251.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

using check_ini::Finding;
using check_ini::Severity;

// Each name gets three keys, Button, ButtonOver and ButtonPress, so soundIni() writes thirty
// button lines.
constexpr const char* kButtons[] = {"Game1", "Game2", "Game3", "Game4", "Close", "Back", "Change", "Yes", "No", "Ok"};

// A complete Game.ini that the game can use: every key present, eight
// categories of eight items, pictures relative to the working folder.
QString soundIni()
{
    QString ini = QStringLiteral("[Main]\r\nBackGroundPicture=Pictures\\Background.jpg\r\n");
    for (const char* button : kButtons) {
        for (const char* look : {"", "Over", "Press"})
            ini +=
                QStringLiteral("%1Button%2=Pictures\\Button.bmp\r\n").arg(QLatin1String(button), QLatin1String(look));
    }
    ini += QStringLiteral("TextFont=Comic Neue\r\nTextSize=26\r\nTextColor=$00603010\r\n"
                          "Result1=Отлично!\r\nResult2=Хорошо!\r\nResult3=Ещё раз!\r\nCategoryCount=8\r\n");
    // One arg() fills both %1 markers, so each description carries its game's number and can be
    // found by its text.
    for (int game = 1; game <= 4; ++game)
        ini += QStringLiteral("[Game%1]\r\nInfo=Игра %1\r\nRepeat=5\r\nTime1=30\r\nTime2=60\r\n").arg(game);
    ini += QStringLiteral("[Category]\r\n");
    for (int category = 1; category <= 8; ++category)
        ini += QStringLiteral("Category%1ItemsCount=8\r\n").arg(category);
    for (int category = 1; category <= 8; ++category) {
        ini += QStringLiteral("[Category%1]\r\n").arg(category);
        // The first arg() fills each %1 with the item, the second fills %2 with the category: item
        // 3 of category 2 is named Картинка 2-3.
        for (int item = 1; item <= 8; ++item) {
            ini += QStringLiteral("Item%1File=Pictures\\Tile.bmp\r\nItem%1Name=Картинка %2-%1\r\n")
                       .arg(item)
                       .arg(category);
        }
    }
    return ini;
}

// Edits of the sound file, each returning the edited text.
using Edit = std::function<QString(QString)>;

// Changes the first match alone, so a short text such as Repeat=5 hits [Game1]; to reach a later
// section, the text searched for must contain something unique to it, such as the next header.
// Text that is not found leaves the file unchanged. The strings are captured by value because the
// edit runs after the call that made it has returned.
Edit replacing(const QString& from, const QString& to)
{
    return [=](QString ini) {
        const qsizetype at = ini.indexOf(from);
        return at < 0 ? ini : ini.replace(at, from.size(), to);
    };
}

// Removes each line that begins with the text, line end included, so later lines move up. Callers
// pass the closing '=' too; without it Game1Button would take Game1ButtonOver along. The text is
// escaped because it goes into a regular expression, and (?m) makes ^ match at the start of each
// line.
Edit withoutLine(const QString& start)
{
    return [=](QString ini) {
        return ini.remove(
            QRegularExpression(QStringLiteral("(?m)^%1[^\\r\\n]*\\r\\n").arg(QRegularExpression::escape(start)),
                               QRegularExpression::NoPatternOption));
    };
}

// The sound file ends with a line end, so the added text starts a line of its own; it must open
// with a section header, or its keys would join [Category8].
Edit appending(const QString& text)
{
    return [=](const QString& ini) { return ini + text; };
}

// The pictures the sound file names, drawn by the test.
class CheckerFolder {
public:
    // Draws the pictures the sound file names, and Tile.png besides for the case of an unsupported
    // type. No file called Gone is drawn, so tests can use that name for a missing picture.
    CheckerFolder()
    {
        QDir(folder_.path()).mkpath(QStringLiteral("Pictures"));
        QImage picture(16, 16, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        picture.save(path(QStringLiteral("Pictures/Background.jpg")), "JPEG");
        picture.save(path(QStringLiteral("Pictures/Button.bmp")), "BMP");
        picture.save(path(QStringLiteral("Pictures/Tile.bmp")), "BMP");
        picture.save(path(QStringLiteral("Pictures/Tile.png")), "PNG");
    }

    QString path(const QString& relative) const { return folder_.filePath(relative); }
    QString root() const { return folder_.path(); }

    // Goes through a real file, so reading is tested together with checking. Each call overwrites
    // Game.ini, and the file is closed before the checker opens it, because buffered bytes might
    // not have reached it until then.
    check_ini::FileCheck check(const QByteArray& bytes) const
    {
        QFile file(path(QStringLiteral("Game.ini")));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
        file.close();
        return check_ini::checkGameIniFile(file.fileName(), root());
    }

    // The text must fit Windows-1251, since the encoder's optional result is dereferenced; mixed
    // encodings go through the byte overload.
    check_ini::FileCheck check(const QString& ini) const { return check(*platform::encodeCp1251(ini)); }

private:
    QTemporaryDir folder_;
};

// What a finding has to show to count as the one looked for. Section and key are compared exactly,
// case included, so [game1] is not [Game1]; an empty key stands for a finding about a whole
// section.
struct Expected {
    Severity severity;
    QString section;
    QString key;
    QStringList messageParts;
};

// Each part may stand anywhere in the message and in any order, so the tests hold to key words and
// numbers and leave the wording between them free.
bool matches(const Finding& finding, const Expected& expected)
{
    if (finding.severity != expected.severity || finding.section != expected.section || finding.key != expected.key)
        return false;
    for (const QString& part : expected.messageParts) {
        if (!finding.message.contains(part))
            return false;
    }
    return true;
}

std::string describe(const check_ini::FileCheck& check)
{
    return check_ini::textReport(QStringLiteral("Game.ini"), check).toStdString();
}

// exitStatus covers the whole file and not just the listed findings: the row with thirty
// categories lists a warning but expects 1.
struct BrokenFileCase {
    const char* name;
    Edit edit;
    std::vector<Expected> expected;
    int exitStatus;
};

std::vector<BrokenFileCase> brokenFileCases()
{
    using S = Severity;
    // Worked numbers for game 2, which draws a category eight times per board: with eight
    // categories, a category of two items fails a board when it is drawn three times or more, and
    // 1 - (7/8)^8 - 8(1/8)(7/8)^7 - 28(1/8)^2(7/8)^6 is about 0.067, the 6.7% its row expects.
    return {
        {"missing button look",
         withoutLine("Game1ButtonOver="),
         {{S::Error, "Main", "Game1ButtonOver", {"missing", "error message when it is hovered"}}},
         1},
        {"empty description",
         replacing("Info=Игра 3", "Info="),
         {{S::Warning, "Game3", "Info", {"empty", "information screen shows no text"}}},
         0},
        {"Repeat in letters",
         replacing("Repeat=5\r\nTime1=30\r\nTime2=60\r\n[Game3]", "Repeat=five\r\nTime1=30\r\nTime2=60\r\n[Game3]"),
         {{S::Error, "Game2", "Repeat", {"\"five\" is not a number", "reads 0", "never ends by its tasks"}}},
         1},
        {"Repeat 0",
         replacing("Repeat=5", "Repeat=0"),
         {{S::Error, "Game1", "Repeat", {"is 0", "never ends by its tasks"}}},
         1},
        {"missing text size",
         withoutLine("TextSize="),
         {{S::Warning, "Main", "TextSize", {"missing", "default size"}}},
         0},
        {"missing verdict", withoutLine("Result2="), {{S::Warning, "Main", "Result2", {"only the time"}}}, 0},
        {"Time1 above Time2",
         replacing("Time1=30\r\nTime2=60\r\n[Game3]", "Time1=90\r\nTime2=60\r\n[Game3]"),
         {{S::Warning, "Game2", "Time1", {"Time1 (90) is above Time2 (60)", "Result2 is never given"}}},
         0},
        {"missing picture file",
         replacing("Item3File=Pictures\\Tile.bmp", "Item3File=Pictures\\Gone.jpg"),
         {{S::Error, "Category1", "Item3File", {"\"Pictures\\Gone.jpg\" cannot be loaded", "file not found"}}},
         1},
        {"picture type the game cannot read",
         replacing("BackGroundPicture=Pictures\\Background.jpg", "BackGroundPicture=Pictures\\Tile.png"),
         {{S::Error, "Main", "BackGroundPicture", {"unsupported picture type \"png\""}}},
         1},
        {"five categories: too few for match the category",
         replacing("CategoryCount=8", "CategoryCount=5"),
         {{S::Error, "Main", "CategoryCount", {"game 1 (match the category) needs at least 8 categories", "has 5"}},
          {S::Note, "Category", "Category6ItemsCount", {"not read by the game: CategoryCount is 5"}},
          {S::Note, "Category6", "", {"not read by the game"}}},
         1},
        {"four categories: too few for what changed",
         replacing("CategoryCount=8", "CategoryCount=4"),
         {{S::Error, "Main", "CategoryCount", {"game 4 (what changed) needs at least 5 categories"}}},
         1},
        {"one category: too few for odd one out",
         replacing("CategoryCount=8", "CategoryCount=1"),
         {{S::Error, "Main", "CategoryCount", {"game 3 (odd one out) needs at least 2 categories"}}},
         1},
        {"one category of five items: every pair board fails",
         [](QString ini) {
             // The inner edit runs first. With a single category all eight draws fall on it and
             // five items cannot serve them, so every board fails.
             return replacing("Category1ItemsCount=8",
                              "Category1ItemsCount=5")(replacing("CategoryCount=8", "CategoryCount=1")(ini));
         },
         {{S::Error, "Category", "Category1ItemsCount", {"game 2 (find the pair)", "every board"}}},
         1},
        {"category of two items",
         replacing("Category4ItemsCount=8", "Category4ItemsCount=2"),
         {{S::Error,
           "Category",
           "Category4ItemsCount",
           {"game 3 (odd one out) needs at least 3 items", "category 4 has 2"}},
          {S::Warning, "Category", "Category4ItemsCount", {"game 2 (find the pair)", "occasionally", "6.7% of boards"}},
          {S::Note, "Category4", "Item3File", {"not read by the game: Category4ItemsCount is 2"}}},
         1},
        {"category of seven items among thirty",
         [](QString ini) {
             ini = replacing("CategoryCount=8", "CategoryCount=30")(ini);
             ini = replacing("Category2ItemsCount=8", "Category2ItemsCount=7")(ini);
             // Each count line goes in directly before the header [Category1], so it becomes the
             // last line of [Category]; the header is part of the replacement and stays for the
             // next round.
             for (int category = 9; category <= 30; ++category)
                 ini = replacing("[Category1]",
                                 QStringLiteral("Category%1ItemsCount=8\r\n[Category1]").arg(category))(ini);
             // The new sections hold item 1 alone though their counts say 8, which gives errors
             // for items 2 to 8 and with them the exit status of 1.
             for (int category = 9; category <= 30; ++category)
                 ini += QStringLiteral("[Category%1]\r\nItem1File=Pictures\\Tile.bmp\r\n").arg(category);
             return ini;
         },
         // Eight draws of category 2 among thirty: (1/30)^8, about 1 board in 656 billion.
         {{S::Warning, "Category", "Category2ItemsCount", {"occasionally", "1 board in 656100000000"}}},
         1},
        {"category of no items",
         replacing("Category5ItemsCount=8", "Category5ItemsCount=0"),
         {{S::Error, "Category", "Category5ItemsCount", {"category 5 has 0 items"}}},
         1},
        {"missing items of a category",
         replacing("Category2ItemsCount=8", "Category2ItemsCount=12"),
         {{S::Error, "Category2", "Item9File..Item12File", {"all missing", "game 1 shows the name instead"}}},
         1},
        {"second section of a name",
         appending("[game1]\r\nRepeat=3\r\n"),
         {{S::Warning, "game1", "", {"a second [game1]", "reads only the first one", "never read"}}},
         0},
        {"second key of a name",
         replacing("TextSize=26\r\n", "TextSize=26\r\ntextsize=40\r\n"),
         {{S::Warning, "Main", "textsize", {"appears again", "line", "never read"}}},
         0},
        {"key the game does not read",
         replacing("TextSize=26\r\n", "TextSzie=26\r\nTextSize=26\r\n"),
         {{S::Note, "Main", "TextSzie", {"not read by the game"}}},
         0},
        {"scanning interval below 0",
         appending("[Access]\r\nScanInterval=-500\r\n"),
         {{S::Warning, "Access", "ScanInterval", {"below 0", "scanning is off"}}},
         0},
        {"scanning interval in seconds",
         appending("[Access]\r\nScanInterval=2\r\n"),
         {{S::Warning, "Access", "ScanInterval", {"too fast", "every 200 ms", "2 seconds is 2000"}}},
         0},
        {"speech switched on with a word",
         appending("[Access]\r\nSpeak=yes\r\nSpeakNames=2\r\n"),
         {{S::Warning, "Access", "Speak", {"only 1 switches it on", "texts are not spoken"}},
          {S::Warning, "Access", "SpeakNames", {"only 1 switches it on", "names are not spoken"}}},
         0},
        {"speech rate out of range",
         appending("[Access]\r\nSpeak=1\r\nRate=25\r\n"),
         {{S::Warning, "Access", "Rate", {"outside -10 to 10", "speed of 10"}}},
         0},
        {"focus frame colour and width",
         appending("[Access]\r\nFocusColor=orange\r\nFocusWidth=100\r\n"),
         {{S::Warning, "Access", "FocusColor", {"not a number", "orange"}},
          {S::Warning, "Access", "FocusWidth", {"outside 1 to 40", "40 pixels wide"}}},
         0},
        {"voice without speech",
         appending("[Access]\r\nVoice=Russian\r\n"),
         {{S::Note, "Access", "Voice", {"nothing is spoken"}}},
         0},
        {"misspelt access key",
         appending("[Access]\r\nScanIntreval=2000\r\n"),
         {{S::Note, "Access", "ScanIntreval", {"not read by the game"}}},
         0},
    };
}

class BrokenFile : public ::testing::TestWithParam<BrokenFileCase> {};

TEST_P(BrokenFile, IsReportedWithItsPlaceAndConsequence)
{
    // Each broken file gives the findings of the row, and the exit status says whether it has errors.
    const CheckerFolder folder;
    const check_ini::FileCheck check = folder.check(GetParam().edit(soundIni()));
    ASSERT_TRUE(check.readable);
    for (const Expected& expected : GetParam().expected) {
        // The order of the findings is left open: a row passes when some finding fits each
        // expectation, and unlisted findings matter only through the exit status.
        const bool found = std::any_of(check.findings.begin(), check.findings.end(),
                                       [&](const Finding& finding) { return matches(finding, expected); });
        EXPECT_TRUE(found) << "expected [" << expected.section.toStdString() << "] " << expected.key.toStdString()
                           << " " << expected.messageParts.join(QStringLiteral(" / ")).toStdString() << "\nin\n"
                           << describe(check);
    }
    EXPECT_EQ(check_ini::exitStatus(check), GetParam().exitStatus) << describe(check);
}

INSTANTIATE_TEST_SUITE_P(CheckIni, BrokenFile, ::testing::ValuesIn(brokenFileCases()), [](const auto& info) {
    // Each run of characters GoogleTest does not allow becomes one underscore, so "five
    // categories: too few for match the category" gives
    // five_categories_too_few_for_match_the_category; row names must differ in more than
    // punctuation.
    QString name = QString::fromUtf8(info.param.name);
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
    return name.toStdString();
});

TEST(CheckIni, SoundFileHasNoFindingsAndExitsZero)
{
    // The complete file gives no error, warning or note at all.
    const CheckerFolder folder;
    const check_ini::FileCheck check = folder.check(soundIni());
    // The edited files rest on this: as the base has no findings, whatever appears after an edit
    // was caused by it.
    EXPECT_TRUE(check.findings.empty()) << describe(check);
    EXPECT_EQ(check_ini::exitStatus(check), 0);
}

TEST(CheckIni, EveryAccessKeyWithAUsableValueGivesNoFinding)
{
    // The keys for playing without a mouse are known to the checker, and
    // values the game uses as written are not reported.
    const CheckerFolder folder;
    // Speak=1 has to be there, as Voice without speech draws a note. The rate lies within -10 to
    // 10 and the frame width within 1 to 40, and SpeakNames=0 is accepted as a plain way to switch
    // names off.
    const check_ini::FileCheck check = folder.check(
        soundIni() +
        QStringLiteral("[Access]\r\nScanInterval=1500\r\nSpeak=1\r\nSpeakNames=0\r\nVoice=Russian\r\nRate=-3\r\n"
                       "FocusColor=$0000FFFF\r\nFocusWidth=12\r\n"));
    EXPECT_TRUE(check.findings.empty()) << describe(check);
}

TEST(CheckIni, SampleIsNewPictureIsKnownAndOnlyItsTwoValuesPassQuietly)
{
    // Game 1's optional key is one the game reads; a value other than 1 or 0
    // plays as without it, which the checker says.
    const CheckerFolder folder;
    for (const char* value : {"1", "0"}) {
        const check_ini::FileCheck check = folder.check(
            replacing("[Game1]\r\n",
                      QStringLiteral("[Game1]\r\nSampleIsNewPicture=%1\r\n").arg(QLatin1String(value)))(soundIni()));
        EXPECT_TRUE(check.findings.empty()) << value << describe(check);
    }
    // A number other than the two, a word and an empty value all count as unusable.
    for (const char* value : {"2", "yes", ""}) {
        const check_ini::FileCheck check = folder.check(
            replacing("[Game1]\r\n",
                      QStringLiteral("[Game1]\r\nSampleIsNewPicture=%1\r\n").arg(QLatin1String(value)))(soundIni()));
        // Asserting exactly one finding guards the index below and also rules out an extra note
        // that the key is unknown.
        ASSERT_EQ(check.findings.size(), 1u) << value << describe(check);
        EXPECT_TRUE(matches(check.findings[0],
                            {Severity::Warning,
                             QStringLiteral("Game1"),
                             QStringLiteral("SampleIsNewPicture"),
                             {QStringLiteral("only 1")}}))
            << describe(check);
    }
}

TEST(CheckIni, RelativePictureNamesTheFolderItResolvesFrom)
{
    // A relative path is looked up under the working folder, and the report says so; an absolute one is not.
    const CheckerFolder folder;
    // Both items name the same absent file, one by a relative path and one by this absolute path,
    // so the two messages differ by the spelling alone.
    const QString absolute = QDir::toNativeSeparators(folder.path(QStringLiteral("Pictures/Gone.bmp")));
    const QString ini = replacing("Item1File=Pictures\\Tile.bmp", "Item1File=Pictures\\Gone.bmp")(
        replacing("Item2File=Pictures\\Tile.bmp", "Item2File=" + absolute)(soundIni()));
    const check_ini::FileCheck check = folder.check(ini);

    std::vector<Finding> pictureFindings;
    // Findings come in the order of the items, so index 0 is item 1 and index 1 is item 2.
    for (const Finding& finding : check.findings) {
        if (finding.section == QLatin1String("Category1"))
            pictureFindings.push_back(finding);
    }
    ASSERT_EQ(pictureFindings.size(), 2u) << describe(check);
    EXPECT_TRUE(pictureFindings[0].message.contains(QStringLiteral("game folder")));
    EXPECT_TRUE(pictureFindings[0].message.contains(QDir::toNativeSeparators(folder.root())));
    EXPECT_TRUE(pictureFindings[0].message.contains(folder.path(QStringLiteral("Pictures/Gone.bmp"))));
    EXPECT_FALSE(pictureFindings[1].message.contains(QStringLiteral("game folder")));
}

TEST(CheckIni, WindowsSpellingsAreFoundWithAWarningAndDrivePathsSayWhatToWrite)
{
    // A path spelt in another case than the file loads (a warning says how it was found); a drive path is an error
    // that tells what to write instead.
    const CheckerFolder folder;
    // The file on disk is Pictures/Tile.bmp, which item 1 misspells in case alone. The edits run
    // from the inside out but touch different lines, so their order does not matter.
    const QString ini = replacing("Item1File=Pictures\\Tile.bmp", "Item1File=PICTURES\\tile.BMP")(
        replacing("Item2File=Pictures\\Tile.bmp", "Item2File=C:\\Games\\Tile.bmp")(soundIni()));
    const check_ini::FileCheck check = folder.check(ini);

    std::vector<Finding> pictureFindings;
    for (const Finding& finding : check.findings) {
        if (finding.section == QLatin1String("Category1"))
            pictureFindings.push_back(finding);
    }
    ASSERT_EQ(pictureFindings.size(), 2u) << describe(check);
    EXPECT_EQ(pictureFindings[0].severity, Severity::Warning);
    EXPECT_TRUE(
        pictureFindings[0].message.contains(QStringLiteral("found as Pictures/Tile.bmp; Windows would find it")))
        << pictureFindings[0].message.toStdString();
    EXPECT_EQ(pictureFindings[1].severity, Severity::Error);
    EXPECT_TRUE(pictureFindings[1].message.contains(QStringLiteral("drive letter")))
        << pictureFindings[1].message.toStdString();
    EXPECT_TRUE(pictureFindings[1].message.contains(QStringLiteral("relative")));
}

TEST(CheckIni, Utf8TextIsReportedWithItsLine)
{
    // Cyrillic saved as UTF-8 shows as wrong letters in the game; Windows-1251 text and UTF-8 comments do not count.
    const CheckerFolder folder;
    // The change is made on the encoded bytes: the text overload would turn the whole file into
    // Windows-1251, this line with it.
    QByteArray bytes = *platform::encodeCp1251(soundIni());
    bytes.replace(*platform::encodeCp1251(QStringLiteral("Result2=Хорошо!")),
                  QStringLiteral("Result2=Хорошо!").toUtf8());
    // Puts UTF-8 bytes into a comment line, which must not add a second finding.
    bytes.append(QStringLiteral("; Комментарий\r\n").toUtf8());
    const check_ini::FileCheck check = folder.check(bytes);

    ASSERT_EQ(check.findings.size(), 1u) << describe(check);
    const Finding& finding = check.findings.front();
    EXPECT_EQ(finding.severity, Severity::Error);
    EXPECT_EQ(finding.key, QStringLiteral("Result2"));
    EXPECT_EQ(finding.line, 37);
    EXPECT_TRUE(finding.message.contains(QStringLiteral("looks like UTF-8; save the file in Windows-1251")));
}

TEST(CheckIni, FileThatCannotBeReadExitsTwo)
{
    // A missing file and a folder in place of the file cannot be read.
    const CheckerFolder folder;
    // The constructor made Pictures as a folder, so the second path exists but has no content to
    // read as a file.
    for (const QString& path : {folder.path(QStringLiteral("None.ini")), folder.path(QStringLiteral("Pictures"))}) {
        const check_ini::FileCheck check = check_ini::checkGameIniFile(path, folder.root());
        EXPECT_FALSE(check.readable);
        EXPECT_EQ(check_ini::exitStatus(check), 2);
        EXPECT_TRUE(check_ini::textReport(path, check).contains(QStringLiteral("cannot be read")));
    }
}

TEST(CheckIni, JsonReportListsFindingsWithNullsForMissingPlaces)
{
    // Programs get severity, section, key, line and message per finding; absent places are null.
    const CheckerFolder folder;
    // One edit takes a line away and the other changes a line, which gives one error without a
    // place in the file and one with a place.
    const check_ini::FileCheck check =
        folder.check(withoutLine("Game1ButtonOver=")(replacing("Repeat=5", "Repeat=0")(soundIni())));
    const QJsonObject report =
        QJsonDocument::fromJson(check_ini::jsonReport(QStringLiteral("Game.ini"), check)).object();

    EXPECT_EQ(report[QStringLiteral("status")].toString(), QStringLiteral("problems"));
    EXPECT_EQ(report[QStringLiteral("errors")].toInt(), 2);
    const QJsonArray findings = report[QStringLiteral("findings")].toArray();
    ASSERT_EQ(findings.size(), 2);
    for (const QJsonValue& value : findings) {
        const QJsonObject finding = value.toObject();
        EXPECT_EQ(finding[QStringLiteral("severity")].toString(), QStringLiteral("error"));
        if (finding[QStringLiteral("key")].toString() == QLatin1String("Game1ButtonOver")) {
            EXPECT_TRUE(finding[QStringLiteral("line")].isNull());
        } else {
            EXPECT_EQ(finding[QStringLiteral("section")].toString(), QStringLiteral("Game1"));
            EXPECT_EQ(finding[QStringLiteral("line")].toInt(), 41);
        }
    }
}

// The status is 0 when the key is there, even if its value is not a number, and 1 when it is
// missing.
struct GetCase {
    const char* line;
    const char* key;
    const char* output;
    int status;
};

class GetValue : public ::testing::TestWithParam<GetCase> {};

TEST_P(GetValue, ShowsTextAndIntegerAsTheGameReadsThem)
{
    // Quotes and blanks are dropped, integers convert as in the game, and a missing key reads as 0.
    const QByteArray ini = QByteArray("[main]\r\n") + GetParam().line + "\r\n";
    // The file has [main] and the query asks for Main, so each row also tests that section names
    // match in any case.
    const check_ini::ValueQuery query =
        check_ini::queryValue(ini, QStringLiteral("Main"), QString::fromLatin1(GetParam().key));
    EXPECT_EQ(query.output, QString::fromUtf8(GetParam().output));
    EXPECT_EQ(query.status, GetParam().status);
}

// The rows show the conversion rules: $FF and 0xFF are hexadecimal, both 255; $FFFFFFFF fills all
// 32 bits and reads as the signed value -1; text that is no number reads 0 with a remark. Blanks
// around a bare value are dropped, those inside quotes kept, and single quotes come off as double
// ones do.
INSTANTIATE_TEST_SUITE_P(
    CheckIni, GetValue,
    ::testing::Values(
        GetCase {"TextColor=$FF", "TextColor", "text: \"$FF\"\ninteger: 255\n", 0},
        GetCase {"textcolor=0xFF", "TEXTCOLOR", "text: \"0xFF\"\ninteger: 255\n", 0},
        GetCase {"TextColor=16711680", "TextColor", "text: \"16711680\"\ninteger: 16711680\n", 0},
        GetCase {"TextColor=$FFFFFFFF", "TextColor", "text: \"$FFFFFFFF\"\ninteger: -1\n", 0},
        GetCase {"Repeat=  5  ", "Repeat", "text: \"5\"\ninteger: 5\n", 0},
        GetCase {"Repeat=five", "Repeat", "text: \"five\"\ninteger: 0 (not a number the game converts)\n", 0},
        GetCase {"Result1=\"  Well done  \"", "Result1",
                 "text: \"  Well done  \"\ninteger: 0 (not a number the game converts)\n", 0},
        GetCase {"Result1='7'", "Result1", "text: \"7\"\ninteger: 7\n", 0},
        GetCase {"Result1=", "Result1", "text: \"\"\ninteger: 0 (not a number the game converts)\n", 0},
        GetCase {"Result1=x", "Result2",
                 "text: missing ([Main] has no key Result2; the game reads an empty text)\ninteger: 0 (missing)\n",
                 1}));

TEST(CheckIni, GetFindsSectionsWhereTheGameFindsThem)
{
    // A '[' line opens a section even without its ']', so the keys after it
    // belong to it and not to the section before.
    const struct {
        const char* file;
        const char* section;
        const char* output;
    } cases[] = {
        {"[Main   \r\nRepeat=5\r\n", "Main", "text: \"5\"\ninteger: 5\n"},
        {"[Game1]\r\n[Main\r\nRepeat=5\r\n", "Game1",
         "text: missing ([Game1] has no key Repeat; the game reads an empty text)\ninteger: 0 (missing)\n"},
        {"  [Main] old\r\nRepeat=5\r\n", "Main", "text: \"5\"\ninteger: 5\n"},
        {"[Main]\r\n[]\r\nRepeat=5\r\n", "Main",
         "text: missing ([Main] has no key Repeat; the game reads an empty text)\ninteger: 0 (missing)\n"},
    };
    // By row: blanks after an unclosed name are trimmed; Repeat belongs to the unclosed [Main, so
    // [Game1] has none; blanks before '[' and text after ']' are ignored; and [] opens a section
    // with an empty name, which takes Repeat away from [Main].
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const check_ini::ValueQuery query =
            check_ini::queryValue(c.file, QString::fromLatin1(c.section), QStringLiteral("Repeat"));
        EXPECT_EQ(query.output, QString::fromLatin1(c.output));
    }
}

TEST(CheckIni, GetReadsWindows1251Text)
{
    // Text is decoded from Windows-1251 as the game decodes it.
    const QByteArray ini = "[Main]\r\nResult1=" + *platform::encodeCp1251(QStringLiteral("Отлично")) + "\r\n";
    // The word comes back as Unicode text, so its bytes must have been decoded; it is present but
    // no number, hence the integer 0 with that remark and not "missing".
    EXPECT_EQ(check_ini::queryValue(ini, QStringLiteral("Main"), QStringLiteral("Result1")).output,
              QStringLiteral("text: \"Отлично\"\ninteger: 0 (not a number the game converts)\n"));
}

} // namespace
