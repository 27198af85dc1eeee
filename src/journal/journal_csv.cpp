/*
 * Writes the journal's choices as CSV, one line for each choice, with the child, play and task it
 * belongs to. The picture names are loaded first, then the rows are streamed in the order of the
 * query. The start text and the map from tile to item are carried from row to row and renewed when
 * the play's start or the task changes, which relies on that order. Text gathers in one chunk that
 * goes to the device whenever it grows large and once at the end, so a failure midway leaves the
 * earlier part written.
 */
#include "journal/journal_reader.h"

#include "journal/board_pictures.h"
#include "journal/journal_reader_connection.h"
#include "journal/journal_text.h"
#include "journal/spreadsheet_text.h"

#include <QDateTime>
#include <QHash>
#include <QIODevice>
#include <algorithm>

namespace journal {

namespace {

// RFC 4180: a field holding a comma, a quote or a line break is quoted, its
// quotes doubled; text a spreadsheet would run as a formula is kept text.
void appendField(QString& line, const QString& text)
{
    // Quoting is decided on the converted text, since that is what gets written. A field that
    // comes out as a "b", c is written as "a ""b"", c".
    const QString field = spreadsheetText(text);
    static const QString special = QStringLiteral(",\"\r\n");
    const bool quote = std::any_of(field.cbegin(), field.cend(), [](QChar c) { return special.contains(c); });
    if (!quote) {
        line += field;
        return;
    }
    line += u'"';
    line += QString(field).replace(u'"', QLatin1String("\"\""));
    line += u'"';
}

// The start of a play in local time with its offset, e.g.
// 2026-03-01T09:30:00+03:00.
QString startedText(const QVariant& stored)
{
    // ISODate writes an offset only for a time that carries one, and a plain local time has none.
    // The offset is that of the play's own moment, so summer and winter plays can differ.
    const QDateTime local = timeFromStored(stored).toLocalTime();
    return local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODate);
}

} // namespace

bool JournalReader::exportCsv(QIODevice& out, const QString& childId, int game)
{
    if (!isOpen())
        return false;
    QSqlQuery query(connection_->database.db());
    // Must be set before the query runs; it spares keeping rows already read, which matters for a
    // large journal.
    query.setForwardOnly(true);
    // The inner joins leave out plays without tasks and tasks without choices. WHERE 1 = 1 lets
    // either filter start with AND, whichever is present.
    query.prepare(QStringLiteral("SELECT p.started, ch.name, p.game, p.folder, p.id, t.number, t.answer_tile,"
                                 " c.tile, c.is_right, c.ms, c.input, t.id, t.board FROM children ch"
                                 " JOIN plays p ON p.child = ch.id JOIN tasks t ON t.play = p.id"
                                 " JOIN choices c ON c.task = t.id") +
                  QStringLiteral(" WHERE 1 = 1") + (childId.isEmpty() ? QString() : QStringLiteral(" AND ch.id = ?")) +
                  (game == 0 ? QString() : QStringLiteral(" AND p.game = ?")) +
                  QStringLiteral(" ORDER BY p.started, p.id, t.number, c.seq"));
    // Same order as the placeholders above: child, then game.
    QVariantList values;
    if (!childId.isEmpty())
        values.append(childId);
    if (game != 0)
        values.append(game);
    // The pictures' names first: the rows are read one by one after.
    PictureIds pictures(connection_->database.db());
    if (!pictures.readAllNames())
        return connection_->fail(pictures.error());
    if (!execWith(query, values))
        return connection_->fail(query);

    // A byte order mark first, so that a spreadsheet reads the names as
    // UTF-8; the column names in the user's language.
    QString chunk = QString(QChar(0xFEFF));
    // In the order of the first eleven selected columns; the last two, task id and board, only
    // serve the lookup of items.
    const QString header[] = {
        JournalText::tr("started", "CSV column: when the play began"),
        JournalText::tr("child", "CSV column"),
        JournalText::tr("game", "CSV column: the game's number"),
        JournalText::tr("folder", "CSV column: the game folder"),
        JournalText::tr("play", "CSV column: the play's id"),
        JournalText::tr("task", "CSV column: the board's number in the play"),
        JournalText::tr("answer", "CSV column: the picture to find"),
        JournalText::tr("chosen", "CSV column: the picture chosen"),
        JournalText::tr("right", "CSV column: 1 when the choice was right"),
        JournalText::tr("ms", "CSV column: milliseconds from the board to the choice"),
        JournalText::tr("input", "CSV column: mouse, keyboard or switch"),
    };
    for (const QString& name : header) {
        if (&name != header)
            chunk += u',';
        appendField(chunk, name);
    }
    chunk += u'\n';
    QVariant lastStarted;
    QString started;
    // The item on each tile of the task being written.
    QString task;
    QHash<int, QString> items;
    auto write = [&] {
        const QByteArray bytes = chunk.toUtf8();
        chunk.clear();
        return out.write(bytes) == bytes.size();
    };
    while (query.next()) {
        if (query.value(0) != lastStarted) {
            lastStarted = query.value(0);
            started = startedText(lastStarted);
        }
        // The board is decoded once for each task, not for each choice. A tile whose picture has
        // no names stays out of the map, and its field is then written empty.
        if (query.value(11).toString() != task) {
            task = query.value(11).toString();
            items.clear();
            for (const BoardTile& tile : boardTiles(query.value(12).toString())) {
                if (const std::optional<PictureNames> names = pictures.namesOf(tile.picture))
                    items.insert(tile.tile, names->item);
            }
        }
        chunk += started;
        for (int column : {1, 2, 3, 4, 5}) {
            chunk += u',';
            appendField(chunk, query.value(column).toString());
        }
        for (int tileColumn : {6, 7}) {
            chunk += u',';
            appendField(chunk, items.value(query.value(tileColumn).toInt()));
        }
        // Brings the commas on both sides, so a right choice after 850 ms by mouse ends in
        // ,1,850,mouse.
        chunk += query.value(8).toInt() ? QLatin1String(",1,") : QLatin1String(",0,");
        chunk += QString::number(query.value(9).toLongLong());
        chunk += u',';
        appendField(chunk, query.value(10).toString());
        chunk += u'\n';
        if (chunk.size() > 64 * 1024 && !write())
            return connection_->fail(out.errorString());
    }
    // next() returns false at the end and on an error alike; without this check a read that broke
    // off would pass for a complete export.
    if (query.lastError().isValid())
        return connection_->fail(query);
    // Writes what is left below the limit; with no matching rows that is the header alone.
    return write() || connection_->fail(out.errorString());
}

} // namespace journal
