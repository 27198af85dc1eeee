#pragma once

#include <QStringList>

namespace editor {

// The game folders opened lately, newest first, kept in the user's settings
// so the start page offers them after a restart. Folders that no longer exist
// are left out.
class RecentFolders {
public:
    static constexpr int kKept = 8;

    QStringList folders() const;
    void add(const QString& folder);
};

} // namespace editor
