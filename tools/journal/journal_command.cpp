#include "journal_command.h"

#include "journal/journal_check.h"
#include "journal/journal_location.h"
#include "journal/journal_reader.h"

#include "platform/console_text.h"

#include <QFile>
#include <QFileInfo>

namespace journal_command {

namespace {

using platform::printText;

QString usage()
{
    return JournalCommandText::tr(
        "usage: picture-games-journal list\n"
        "       picture-games-journal export --csv [--child NAME]\n"
        "       picture-games-journal export --child NAME FILE\n"
        "       picture-games-journal import FILE\n"
        "       picture-games-journal check\n"
        "The results journal of the picture games.\n"
        "  list       one line per child: name, number of plays, last play (tab-separated)\n"
        "  export --csv [--child NAME]\n"
        "             one row per choice, as CSV in UTF-8 with a header, to standard output\n"
        "  export --child NAME FILE\n"
        "             the child's journal in a file of its own, to take to another computer\n"
        "  import FILE\n"
        "             adds what a child's journal file holds and this journal does not\n"
        "  check      reads the whole journal file and says whether it is sound or damaged\n"
        "The journal: PICTURE_GAMES_JOURNAL (an SQLite file, or postgresql://USER@HOST/DATABASE;\n"
        "keep a password in ~/.pgpass), else the game's journal.sqlite.\n"
        "Exit status: 0 done (check: sound), 1 not (check: damaged, or it cannot be read).\n");
}

int fail(FILE* err, const QString& message)
{
    printText(err, message + u'\n');
    return 1;
}

// The one child of this name; empty (and a message) when there is none or
// there are several.
QString childNamed(journal::JournalReader& reader, const QString& name, QString* problem)
{
    QString found;
    for (const journal::ChildSummary& child : reader.children()) {
        if (child.name != name)
            continue;
        if (!found.isEmpty()) {
            *problem = JournalCommandText::tr("Several children are named %1; rename one of them in the editor's "
                                              "\"Children and results\".")
                           .arg(name);
            return {};
        }
        found = child.id;
    }
    if (found.isEmpty())
        *problem = JournalCommandText::tr("There is no child named %1 in the journal.").arg(name);
    return found;
}

int list(journal::JournalReader& reader, FILE* out)
{
    QString text;
    for (const journal::ChildSummary& child : reader.children()) {
        text += child.name + u'\t' + QString::number(child.plays) + u'\t' +
            (child.lastPlay.isValid() ? child.lastPlay.toString(Qt::ISODate) : QString()) + u'\n';
    }
    printText(out, text);
    return 0;
}

class StandardOutput : public QFile {
public:
    explicit StandardOutput(FILE* out) { open(out, QIODevice::WriteOnly); }
};

int exportCsv(journal::JournalReader& reader, const QString& childName, FILE* out, FILE* err)
{
    QString childId;
    if (!childName.isNull()) {
        QString problem;
        childId = childNamed(reader, childName, &problem);
        if (childId.isEmpty())
            return fail(err, problem);
    }
    fflush(out);
    StandardOutput output(out);
    if (!reader.exportCsv(output, childId))
        return fail(err, reader.error());
    output.flush();
    return 0;
}

int exportChild(journal::JournalReader& reader, const QString& childName, const QString& file, FILE* err)
{
    QString problem;
    const QString childId = childNamed(reader, childName, &problem);
    if (childId.isEmpty())
        return fail(err, problem);
    if (!reader.exportChild(childId, file))
        return fail(err, reader.error());
    return 0;
}

int import(journal::JournalReader& reader, const QString& file, FILE* out, FILE* err)
{
    const journal::JournalReader::ImportResult result = reader.importFile(file);
    if (!result.ok)
        return fail(err, result.message);
    printText(out, result.message + u'\n');
    return 0;
}

int check(const journal::JournalLocation& location, FILE* out, FILE* err)
{
    const QString where = location.describe();
    if (location.isServer()) {
        // A server looks after its own files; what can be told from here is
        // whether it answers with a journal of ours.
        journal::JournalReader reader(location);
        if (!reader.isOpen())
            return fail(err, reader.error());
        printText(out, JournalCommandText::tr("The journal %1 answers.").arg(where) + u'\n');
        return 0;
    }
    if (!QFileInfo::exists(location.sqliteFile)) {
        printText(out, JournalCommandText::tr("There is no journal at %1 yet.").arg(where) + u'\n');
        return 0;
    }
    const journal::JournalCheck found = journal::checkJournalFile(location.sqliteFile);
    if (!found.sound)
        return fail(err, JournalCommandText::tr("The journal %1 is damaged: %2").arg(where, found.finding));
    printText(out, JournalCommandText::tr("The journal %1 is sound.").arg(where) + u'\n');
    return 0;
}

} // namespace

int run(const QStringList& arguments, FILE* out, FILE* err)
{
    if (arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"))) {
        printText(out, usage());
        return 0;
    }
    const QString command = arguments.value(0);
    QStringList rest = arguments.mid(1);
    // export's options, in any order: --csv, --child NAME, and a FILE.
    bool csv = false;
    QString childName;
    QStringList files;
    for (qsizetype i = 0; i < rest.size(); ++i) {
        if (rest[i] == QLatin1String("--csv"))
            csv = true;
        else if (rest[i] == QLatin1String("--child") && i + 1 < rest.size())
            childName = rest[++i];
        else if (rest[i].startsWith(QLatin1String("--")))
            return fail(err, usage());
        else
            files.append(rest[i]);
    }
    const bool listing = command == QLatin1String("list") && rest.isEmpty();
    const bool exportingCsv = command == QLatin1String("export") && csv && files.isEmpty();
    const bool exportingChild = command == QLatin1String("export") && !csv && !childName.isNull() && files.size() == 1;
    const bool importing = command == QLatin1String("import") && childName.isNull() && !csv && files.size() == 1;
    const bool checking = command == QLatin1String("check") && rest.isEmpty();
    if (!listing && !exportingCsv && !exportingChild && !importing && !checking)
        return fail(err, usage());
    if (checking)
        return check(journal::journalLocationFromEnvironment(), out, err);

    journal::JournalReader reader(journal::journalLocationFromEnvironment());
    if (!reader.isOpen())
        return fail(err, reader.error());
    if (listing)
        return list(reader, out);
    if (exportingCsv)
        return exportCsv(reader, childName, out, err);
    if (exportingChild)
        return exportChild(reader, childName, files[0], err);
    return import(reader, files[0], out, err);
}

} // namespace journal_command
