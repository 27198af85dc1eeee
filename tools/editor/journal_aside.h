#pragma once

#include <QString>

namespace editor {

struct SetAside {
    bool moved = false;
    QString keptAs; // where the old journal now is
    QString failure; // why it could not be moved
};

// Moves a journal file that cannot be used out of the way, with its WAL
// and shared-memory files, so that a fresh one can be started in its
// place: journal.sqlite becomes journal.sqlite.broken-20261216-181500 (and
// so on) in the same folder. Nothing is deleted. A missing file is moved
// trivially.
SetAside setJournalFileAside(const QString& file);

} // namespace editor
