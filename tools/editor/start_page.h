#pragma once

#include <QWidget>

class QListWidget;

namespace editor {

// What the editor shows before a folder is open: the three ways to begin, as
// large buttons, and the folders opened lately, each one click away.
class StartPage : public QWidget {
    Q_OBJECT
public:
    explicit StartPage(QWidget* parent = nullptr);

    // `missing`: folders opened lately that are not there now, listed after
    // the others as such.
    void setRecentFolders(const QStringList& folders, const QStringList& missing = {});
    QListWidget* recentList() const { return recent_; }

signals:
    void newFromPhotos();
    void openFolder();
    void newEmpty();
    void openRecent(const QString& folder);

private:
    QListWidget* recent_;
};

} // namespace editor
