#include "journal_samples.h"

namespace samples {

QDateTime at(int day, int hour, int minute)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute));
}

journal::Task catBoard(int number, const QDateTime& shown, const QList<journal::Choice>& choices)
{
    journal::Task task;
    task.number = number;
    task.shown = shown;
    task.pictures = {
        {1, QStringLiteral("Pictures/C01/01.jpg"), QStringLiteral("Звери"), QStringLiteral("Кошка"), true},
        {2, QStringLiteral("Pictures/C01/02.jpg"), QStringLiteral("Звери"), QStringLiteral("Собака"), false},
        {3, QStringLiteral("Pictures/C02/01.jpg"), QStringLiteral("Игрушки"), QStringLiteral("Мяч"), false},
    };
    task.choices = choices;
    return task;
}

journal::Choice pick(int tile, bool right, qint64 ms, journal::Input input)
{
    return {tile, right, ms, input};
}

} // namespace samples
