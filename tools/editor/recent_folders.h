#pragma once

#include <QStringList>

namespace editor {

// The game folders opened lately, newest first, kept in the user's settings
// so the start page offers them after a restart.
class RecentFolders {
public:
    static constexpr int kKept = 8;

    // Those that are there now.
    QStringList folders() const;
    // Those that are not there now: moved, renamed, deleted, or on a stick
    // that is not plugged in. They are kept, so that they are offered again
    // once they are back.
    QStringList missing() const;
    void add(const QString& folder);
};

} // namespace editor
