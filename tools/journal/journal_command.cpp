/*
 * Turns a command line into one action on the results journal and an exit status. The entry point
 * sorts the arguments into a command, refuses combinations that fit none, and only then opens a
 * reader, which it lends to the helper for that command. Two commands go their own way: `child`
 * parses its own options and opens its own reader, and `check` decides by the journal's kind
 * whether a reader is needed. Results are printed to `out`; failures go through one function that
 * writes to `err` and gives status 1.
 */
#include "journal_command.h"

#include "journal/journal_check.h"
#include "journal/journal_location.h"
#include "journal/journal_reader.h"

#include "platform/console_text.h"
#include "rules/child_settings.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace journal_command {

namespace {

using platform::printText;

// Serves both as the answer to --help, on `out` with status 0, and as the message for unusable
// arguments, on `err` with status 1.
QString usage()
{
    return JournalCommandText::tr(
        "usage: picture-games-journal list\n"
        "       picture-games-journal export --csv [--child NAME]\n"
        "       picture-games-journal export --child NAME FILE\n"
        "       picture-games-journal import FILE\n"
        "       picture-games-journal child NAME [--set KEY=VALUE]... [--unset KEY]... [--show]\n"
        "       picture-games-journal check\n"
        "The results journal of the picture games.\n"
        "  list       one line per child: name, number of plays, last play (tab-separated)\n"
        "  export --csv [--child NAME]\n"
        "             one row per choice, as CSV in UTF-8 with a header, to standard output\n"
        "  export --child NAME FILE\n"
        "             the child's journal in a file of its own, to take to another computer\n"
        "  import FILE\n"
        "             adds what a child's journal file holds and this journal does not\n"
        "  child NAME --set KEY=VALUE | --unset KEY | --show\n"
        "             the child's own settings, which win over the game folder's: ScanInterval\n"
        "             (milliseconds, 0: off), ScanClose, Speak, SpeakNames, RecordedNames and\n"
        "             Feedback (1: on, 0: off); --show prints them as KEY=VALUE lines\n"
        "  check      reads the whole journal file and says whether it is sound or damaged\n"
        "The journal: PICTURE_GAMES_JOURNAL (an SQLite file, or postgresql://USER@HOST/DATABASE;\n"
        "keep a password in ~/.pgpass), else the game's journal.sqlite.\n"
        "Exit status: 0 done (check: sound), 1 not (check: damaged, or it cannot be read).\n");
}

// Gives back the status too, so a caller can report and leave in one statement.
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
    // The search goes on after a match, since only a second one shows that the name is ambiguous.
    // Names are compared exactly: "anna" does not find "Anna".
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
        // The second tab is written even when there is no valid last play, so the third field is
        // then empty rather than absent.
        text += child.name + u'\t' + QString::number(child.plays) + u'\t' +
            (child.lastPlay.isValid() ? child.lastPlay.toString(Qt::ISODate) : QString()) + u'\n';
    }
    printText(out, text);
    return 0;
}

// Opened from a FILE* with the default flags, a QFile leaves the handle open when it is destroyed,
// so `out` stays usable afterwards.
class StandardOutput : public QFile {
public:
    explicit StandardOutput(FILE* out) { open(out, QIODevice::WriteOnly); }
};

// A null name means that no child was asked for, and the id then stays empty.
int exportCsv(journal::JournalReader& reader, const QString& childName, FILE* out, FILE* err)
{
    QString childId;
    if (!childName.isNull()) {
        QString problem;
        childId = childNamed(reader, childName, &problem);
        // An unknown name must stop here: going on with its empty id would look the same as an
        // export without --child.
        if (childId.isEmpty())
            return fail(err, problem);
    }
    // Sends out what is already buffered on `out`, so that the rows written through the QFile come
    // after it.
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
    // The name is settled before the export starts, so an unknown or ambiguous one leaves FILE
    // untouched.
    const QString childId = childNamed(reader, childName, &problem);
    if (childId.isEmpty())
        return fail(err, problem);
    if (!reader.exportChild(childId, file))
        return fail(err, reader.error());
    return 0;
}

int import(journal::JournalReader& reader, const QString& file, FILE* out, FILE* err)
{
    // The result's message serves both ways: the reason on `err` after a failure, the report on
    // `out` after a success.
    const journal::JournalReader::ImportResult result = reader.importFile(file);
    if (!result.ok)
        return fail(err, result.message);
    printText(out, result.message + u'\n');
    return 0;
}

// `child NAME [--set KEY=VALUE]... [--unset KEY]... [--show]`: every change
// is checked before the first is made, so a mistyped one changes nothing.
int childSettings(const QStringList& arguments, FILE* out, FILE* err)
{
    const QString name = arguments.value(0);
    // A name starting with "--" is taken for a forgotten NAME, so `child --show` prints the usage.
    if (name.trimmed().isEmpty() || name.startsWith(QLatin1String("--")))
        return fail(err, usage());
    QList<std::pair<QString, QString>> sets;
    QStringList unsets;
    bool show = false;
    // This pass only collects changes and does not touch the journal. An option that needs a value
    // but comes last, such as a final --set, falls through to the usage.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& option = arguments[i];
        QString problem;
        if (option == QLatin1String("--show")) {
            show = true;
        } else if (option == QLatin1String("--set") && i + 1 < arguments.size()) {
            const QString assignment = arguments[++i];
            // The first "=" divides key from value, so a value may hold more of them. In
            // ScanInterval=2000 it is at index 12, which leaves "2000" from index 13 on.
            const qsizetype equals = assignment.indexOf(u'=');
            if (equals < 0)
                return fail(err,
                            JournalCommandText::tr("--set takes KEY=VALUE, for example ScanInterval=2000, "
                                                   "not \"%1\".")
                                .arg(assignment));
            const QString key = assignment.left(equals).trimmed();
            const QString value = rules::checkedChildValue(key, assignment.mid(equals + 1), &problem);
            if (!problem.isEmpty())
                return fail(err, problem);
            // The lookup is dereferenced unchecked, so checkedChildValue has to report every key
            // that childSettingKey does not know. The key is stored as the lookup gives it, not as
            // it was typed.
            sets.append({rules::childSettingKey(key)->key, value});
        } else if (option == QLatin1String("--unset") && i + 1 < arguments.size()) {
            const QString key = arguments[++i];
            const auto known = rules::childSettingKey(key);
            if (!known) {
                // Called only for the message it puts in `problem`; its value is dropped.
                rules::checkedChildValue(key, {}, &problem);
                return fail(err, problem);
            }
            unsets.append(known->key);
        } else {
            return fail(err, usage());
        }
    }
    // `child NAME` alone asks for nothing, so it gets the usage.
    if (sets.isEmpty() && unsets.isEmpty() && !show)
        return fail(err, usage());

    // Opened only once all arguments have passed, so a mistyped command ends before the journal is
    // reached.
    journal::JournalReader reader(journal::journalLocationFromEnvironment());
    if (!reader.isOpen())
        return fail(err, reader.error());
    QString problem;
    QString childId = childNamed(reader, name, &problem);
    const QList<journal::ChildSummary> children = reader.children();
    // childNamed gives an empty id both for no match and for several. This tells them apart, so
    // that an ambiguous name never leads to one more child of the same name.
    const bool nobodyOfThatName = std::none_of(children.cbegin(), children.cend(),
                                               [&](const journal::ChildSummary& child) { return child.name == name; });
    if (childId.isEmpty() && nobodyOfThatName && !sets.isEmpty()) {
        // A child can be given settings before the first play, as the game
        // makes a child on first use.
        childId = reader.addChild(name).value_or(QString());
        if (childId.isEmpty())
            return fail(err, reader.error());
    } else if (childId.isEmpty()) {
        return fail(err, problem);
    }
    // All sets come before all unsets, whatever their order on the command line: `--unset Speak
    // --set Speak=1` sets Speak and then unsets it.
    for (const auto& [key, value] : sets) {
        if (!reader.setChildSetting(childId, key, value))
            return fail(err, reader.error());
    }
    for (const QString& key : unsets) {
        if (!reader.unsetChildSetting(childId, key))
            return fail(err, reader.error());
    }
    if (show) {
        // Read after the changes, so --show prints the settings as they now stand.
        const QMap<QString, QString> settings = reader.childSettings(childId);
        QString text;
        // Going through the known keys fixes the order of the lines and passes over stored keys
        // that are not among them.
        for (const rules::ChildSettingKey& key : rules::childSettingKeys()) {
            if (settings.contains(key.key))
                text += key.key + u'=' + settings.value(key.key) + u'\n';
        }
        printText(out, text);
    }
    return 0;
}

// A server is judged by whether a reader opens on it, a file by reading the file itself without a
// reader.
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
    // Asked before the file is checked, so a journal that does not exist yet counts as done, not
    // as damaged.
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
    // Looked for among all arguments before anything else, so --help wins even after a complete
    // command.
    if (arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"))) {
        printText(out, usage());
        return 0;
    }
    const QString command = arguments.value(0);
    QStringList rest = arguments.mid(1);
    // Branches off before the loop below, which would refuse --set, --unset and --show as unknown
    // options.
    if (command == QLatin1String("child"))
        return childSettings(rest, out, err);
    // export's options, in any order: --csv, --child NAME, and a FILE.
    bool csv = false;
    QString childName;
    QStringList files;
    // Collects without judging which command the options belong to; the conditions below do that.
    // A repeated --child keeps the last name, and one without a name ends in the usage.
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
    // At most one of these five can be true. For export, --csv decides: with it no FILE is allowed
    // and --child is optional; without it both --child and exactly one FILE are required.
    const bool listing = command == QLatin1String("list") && rest.isEmpty();
    const bool exportingCsv = command == QLatin1String("export") && csv && files.isEmpty();
    const bool exportingChild = command == QLatin1String("export") && !csv && !childName.isNull() && files.size() == 1;
    const bool importing = command == QLatin1String("import") && childName.isNull() && !csv && files.size() == 1;
    const bool checking = command == QLatin1String("check") && rest.isEmpty();
    if (!listing && !exportingCsv && !exportingChild && !importing && !checking)
        return fail(err, usage());
    // Comes before the reader below, so that a damaged file is reported by the check itself and
    // not as a failure to open.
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
    // Only importing is left here, and its condition has made sure that files[0] exists.
    return import(reader, files[0], out, err);
}

} // namespace journal_command
