#pragma once

#include "check_ini/finding.h"

#include <QThreadPool>
#include <QTimer>
#include <QWidget>

class QListWidget;
class QListWidgetItem;
class QLabel;

namespace editor {

class GameDocument;

// Where a finding points in the editor.
struct FindingTarget {
    enum class Place { None, Category, Item, GameSettings, Skin } place = Place::None;
    int category = -1; // 0-based
    int item = -1;     // 0-based
};
FindingTarget targetOf(const check_ini::Finding& finding);

// "What the game will do": the checker's findings on the text being edited,
// refreshed shortly after each edit. The check loads every picture through the
// game's loader, so it runs on a worker thread, except for a file naming
// metafiles, whose loading forks a helper and stays on the interface thread.
// Clicking a finding asks the window to show its place.
class FindingsPanel : public QWidget {
    Q_OBJECT
public:
    explicit FindingsPanel(GameDocument* document, QWidget* parent = nullptr);
    ~FindingsPanel() override;

    const check_ini::Findings& findings() const { return findings_; }
    // Runs the check now and waits for it (tests, benchmarks).
    void refreshNow();

signals:
    void activated(const editor::FindingTarget& target);
    void refreshed();

private:
    void scheduleRefresh();
    void startCheck();
    void display(const check_ini::Findings& findings, int generation);
    void itemActivated(QListWidgetItem* item);

    GameDocument* document_;
    QListWidget* list_;
    QLabel* summary_;
    QTimer delay_;
    QThreadPool pool_;
    int generation_ = 0;
    check_ini::Findings findings_;
};

} // namespace editor
