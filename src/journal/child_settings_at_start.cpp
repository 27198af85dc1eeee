#include "journal/child_settings_at_start.h"

#include "journal/journal_database.h"
#include "journal/journal_log.h"

#include <QSqlError>
#include <QSqlQuery>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace journal {

namespace {

struct ChildOnServer {
    QString id;
    QVariant created;
    QMap<QString, QString> settings;
};

// What the server knows of the child: nothing when it has no such child.
// False when it could not be asked, and why.
bool askServer(Database& server, const QString& name, std::optional<ChildOnServer>* child, QString* problem)
{
    if (!server.isOpen()) {
        *problem = server.error();
        return false;
    }
    QSqlQuery query(server.db());
    query.prepare(QStringLiteral("SELECT id, created FROM children WHERE name = ? ORDER BY created, id"));
    if (!execWith(query, {name})) {
        *problem = query.lastError().text();
        return false;
    }
    if (!query.next())
        return true;
    ChildOnServer found {query.value(0).toString(), query.value(1), {}};
    query.prepare(QStringLiteral("SELECT setting, value FROM child_settings WHERE child = ?"));
    if (!execWith(query, {found.id})) {
        *problem = query.lastError().text();
        return false;
    }
    while (query.next())
        found.settings.insert(query.value(0).toString(), query.value(1).toString());
    *child = std::move(found);
    return true;
}

// The child here, by the name the game records under (as its writer finds
// it), else by the server's id; made here with the server's id when this
// computer never recorded it.
QString localChild(QSqlQuery& query, const QString& name, const ChildOnServer& child)
{
    const QString byId = QStringLiteral("SELECT id FROM children WHERE id = ?");
    const QString byName = QStringLiteral("SELECT id FROM children WHERE name = ? ORDER BY created, id");
    for (const auto& [statement, value] : {std::pair {byName, name}, std::pair {byId, child.id}}) {
        query.prepare(statement);
        if (!execWith(query, {value}))
            return {};
        if (query.next())
            return query.value(0).toString();
    }
    query.prepare(QStringLiteral("INSERT INTO children (id, name, created) VALUES (?, ?, ?)"));
    return execWith(query, {child.id, name, child.created}) ? child.id : QString();
}

// The local journal's settings of the child become the server's.
bool keepCopy(const QString& localFile, const QString& name, const ChildOnServer& child)
{
    Database local({localFile, {}}, 500);
    if (!local.isOpen())
        return false;
    QSqlDatabase& db = local.db();
    if (dialect::beginWrite(db).isValid())
        return false;
    QSqlQuery query(db);
    const QString id = localChild(query, name, child);
    bool ok = !id.isEmpty();
    if (ok) {
        query.prepare(QStringLiteral("DELETE FROM child_settings WHERE child = ?"));
        ok = execWith(query, {id});
    }
    query.prepare(QStringLiteral("INSERT INTO child_settings (child, setting, value) VALUES (?, ?, ?)"));
    for (auto setting = child.settings.cbegin(); ok && setting != child.settings.cend(); ++setting)
        ok = execWith(query, {id, setting.key(), setting.value()});
    query.finish();
    if (ok && db.commit())
        return true;
    db.rollback();
    return false;
}

QMap<QString, QString> localCopy(const QString& localFile, const QString& name)
{
    Database local({localFile, {}}, 500);
    QMap<QString, QString> settings;
    if (!local.isOpen())
        return settings;
    QSqlQuery query(local.db());
    query.prepare(QStringLiteral("SELECT setting, value FROM child_settings WHERE child ="
                                 " (SELECT id FROM children WHERE name = ? ORDER BY created, id LIMIT 1)"));
    if (!execWith(query, {name}))
        return settings;
    while (query.next())
        settings.insert(query.value(0).toString(), query.value(1).toString());
    return settings;
}

// What the asking thread and the starting game share; the thread keeps it
// alive when the game has stopped waiting.
struct Question {
    std::mutex mutex;
    std::condition_variable answered;
    bool done = false;
    std::optional<QMap<QString, QString>> answer; // none: the server could not be asked
    QString problem; // why not
};

} // namespace

StartSettings childSettingsAtStart(const JournalLocation& journal, const QString& name, const QString& localFile,
                                   std::chrono::milliseconds limit)
{
    if (!journal.isServer())
        return {localCopy(journal.sqliteFile, name), false};
    auto question = std::make_shared<Question>();
    // A server that hangs holds this thread alone, for its connection and
    // statement limits at most.
    std::thread([question, journal, name, localFile] {
        std::optional<QMap<QString, QString>> answer;
        QString problem;
        {
            Database server(journal, 5000, dialect::Patience::Brief);
            std::optional<ChildOnServer> child;
            if (askServer(server, name, &child, &problem)) {
                answer.emplace(child ? child->settings : QMap<QString, QString> {});
                if (child && !keepCopy(localFile, name, *child))
                    qCWarning(journalLog).noquote()
                        << "the settings of" << name << "cannot be kept on this computer for when the server is away";
            }
        }
        std::lock_guard lock(question->mutex);
        question->answer = std::move(answer);
        question->problem = problem;
        question->done = true;
        question->answered.notify_all();
    }).detach();
    QString problem;
    {
        std::unique_lock lock(question->mutex);
        const bool done = question->answered.wait_for(lock, limit, [&] { return question->done; });
        if (done && question->answer)
            return {*question->answer, false};
        problem = done ? question->problem
                       : QStringLiteral("the results journal %1 did not answer within %2 ms")
                             .arg(journal.describe())
                             .arg(limit.count());
    }
    qCWarning(journalLog).noquote() << problem << "- the settings of" << name << "kept on this computer are used";
    return {localCopy(localFile, name), true};
}

} // namespace journal
