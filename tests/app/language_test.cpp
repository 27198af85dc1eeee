// The program's own texts follow the language of the environment: Russian
// under LANG=ru_RU.UTF-8, English under anything else. ctest runs this suite
// once under each (language_ru, language_c); texts from Game.ini are never
// translated.

#include "support/main_window_fixture.h"

#include "check_ini/ini_checker.h"
#include "check_ini/report_format.h"
#include "platform/load_error.h"
#include "platform/picture.h"
#include "platform/translations.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The language the environment asks for, by the usual precedence of its
// variables, so the expectation does not come from the code under test.
bool russianRequested()
{
    const QString language = qEnvironmentVariable("LANGUAGE").section(QLatin1Char(':'), 0, 0);
    for (const QString& value : {language, qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"),
                                 qEnvironmentVariable("LANG")}) {
        if (!value.isEmpty())
            return value.startsWith(QLatin1String("ru"));
    }
    return false;
}

class LanguageTest : public MainWindowTest {
protected:
    // Installed as the programs install them, from the system locale.
    platform::Translations translations;

    QString expected(const char* english, const char* russian)
    {
        return QString::fromUtf8(russianRequested() ? russian : english);
    }

    // The one message a play of `game` reports with CategoryCount=0.
    QString catalogueMessage(int game)
    {
        errors.messages.clear();
        startPlay(game);
        return errors.messages.size() == 1 ? errors.messages.front() : QStringLiteral("<no single message>");
    }
};

// Each text, with its plural forms in Russian (1 категория, 2 категории,
// 8 категорий), comes out in the requested language as a whole; the words of
// the checker's --json report stay English.
TEST_F(LanguageTest, OwnTextsComeOutInTheRequestedLanguage)
{
    writeSkin(0, 1);
    showWindow();
    const QString missing = dir.filePath(QStringLiteral("Missing.bmp"));
    QString pictureMessage;
    try {
        platform::loadPicture(missing);
    } catch (const platform::PictureLoadError& error) {
        pictureMessage = error.message();
    }
    const check_ini::FileCheck check {true, {}, check_ini::checkGameIni("[Main]\r\n", dir.path())};
    const QString checkerHeader =
        check_ini::textReport(QStringLiteral("Game.ini"), check).section(QLatin1Char('\n'), 0, 0);
    const QJsonObject json = QJsonDocument::fromJson(check_ini::jsonReport(QStringLiteral("Game.ini"), check)).object();
    const QString jsonWords = json[QStringLiteral("status")].toString() + QLatin1Char(' ') +
        json[QStringLiteral("findings")][0][QStringLiteral("severity")].toString();

    struct Row {
        const char* what;
        QString actual;
        QString expected;
    };
    const Row rows[] = {
        {"a picture that cannot be loaded", pictureMessage,
         expected("Cannot load the picture \"%1\": file not found",
                  "Не удаётся загрузить картинку «%1»: файл не найден")
             .arg(missing)},
        {"one category needed", catalogueMessage(2),
         expected("Find the pair needs at least 1 category; the catalogue has 0",
                  "Для игры «Найди пару» нужна хотя бы 1 категория, а в каталоге их 0")},
        {"two categories needed", catalogueMessage(3),
         expected("Odd one out needs at least 2 categories; the catalogue has 0",
                  "Для игры «Что лишнее?» нужны хотя бы 2 категории, а в каталоге их 0")},
        {"eight categories needed", catalogueMessage(1),
         expected("Match the category needs at least 8 categories; the catalogue has 0",
                  "Для игры «Подбери по смыслу» нужно хотя бы 8 категорий, а в каталоге их 0")},
        {"the checker's report header", checkerHeader,
         expected("Errors (the player will meet these):", "Ошибки (с ними столкнётся игрок):")},
        {"the checker's --json words, an interface", jsonWords, QStringLiteral("problems error")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(row.actual, row.expected);
    }
}

} // namespace
