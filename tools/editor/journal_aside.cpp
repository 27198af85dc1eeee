#include "journal_aside.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace editor {

SetAside setJournalFileAside(const QString& file)
{
    SetAside result;
    if (!QFileInfo::exists(file)) {
        result.moved = true;
        return result;
    }
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = QStringLiteral("%1.broken-%2").arg(file, stamp);
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = QStringLiteral("%1.broken-%2-%3").arg(file, stamp).arg(n);
    QFile journal(file);
    if (!journal.rename(aside)) {
        result.failure = QCoreApplication::translate("JournalAside", "The old journal could not be moved aside: %1")
                             .arg(journal.errorString());
        return result;
    }
    // The write-ahead log holds the latest records: it goes with the file,
    // under the matching name, so that the kept copy opens whole.
    for (const QString suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (QFileInfo::exists(file + suffix))
            QFile::rename(file + suffix, aside + suffix);
    }
    result.moved = true;
    result.keptAs = aside;
    return result;
}

} // namespace editor
