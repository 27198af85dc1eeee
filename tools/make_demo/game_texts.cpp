#include "game_texts.h"

#include "ini_document.h"

#include <QString>

namespace make_demo {
namespace {

struct GameSettings {
    QString info;
    int repeat;
    int time1; // seconds for the best verdict
    int time2; // seconds for the middle verdict
};

// Pairs and the changed picture take longer to find than a category, so those
// games get more generous limits.
const GameSettings kGames[] = {
    {QStringLiteral("Посмотри на картинку в середине. Найди вокруг неё картинку из той же группы и нажми на неё!"), 5,
     30, 60},
    {QStringLiteral("Среди девяти картинок спрятались две одинаковые. Найди их и нажми на обе!"), 5, 45, 90},
    {QStringLiteral("Одна из четырёх картинок не подходит к остальным. Найди лишнюю и нажми на неё!"), 5, 25, 50},
    {QStringLiteral("Запомни четыре картинки и нажми «Изменить!». Одна картинка станет другой — найди её!"), 5, 40, 80},
};

} // namespace

void writeScreenTexts(IniDocument& ini, int categoryCount)
{
    // The game shows this name with the rounded font that stands in for it.
    ini.setValue(QStringLiteral("TextFont"), QStringLiteral("Comic Sans MS"));
    ini.setValue(QStringLiteral("TextSize"), 26);
    // Dark blue, written as Windows users write colours: $00BBGGRR.
    ini.setValue(QStringLiteral("TextColor"), QStringLiteral("$00603010"));
    ini.setValue(QStringLiteral("Result1"), QStringLiteral("Отлично! Ты настоящий знаток!"));
    ini.setValue(QStringLiteral("Result2"), QStringLiteral("Хорошо! Но можно быстрее."));
    ini.setValue(QStringLiteral("Result3"), QStringLiteral("Неплохо! Попробуй ещё раз."));
    ini.setValue(QStringLiteral("CategoryCount"), categoryCount);
}

void writeGameSections(IniDocument& ini)
{
    int game = 1;
    for (const GameSettings& settings : kGames) {
        ini.beginSection(QStringLiteral("Game%1").arg(game++));
        ini.setValue(QStringLiteral("Info"), settings.info);
        ini.setValue(QStringLiteral("Repeat"), settings.repeat);
        ini.setValue(QStringLiteral("Time1"), settings.time1);
        ini.setValue(QStringLiteral("Time2"), settings.time2);
    }
}

} // namespace make_demo
