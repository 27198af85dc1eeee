#pragma once

#include "plain_findings.h"

#include "check_ini/finding.h"

#include <QThreadPool>
#include <QTimer>
#include <QWidget>

class QListWidget;
class QListWidgetItem;
class QLabel;

namespace editor {

class GameDocument;

// "What the game will do": the checker's findings on the text being edited,
// in plain words, refreshed shortly after each edit. The check loads every picture through the
// game's loader, so it runs on a worker thread, except for a file naming
// metafiles, whose loading forks a helper and stays on the interface thread.
// Clicking a finding asks the window to show its place.
class FindingsPanel : public QWidget {
    Q_OBJECT
public:
    explicit FindingsPanel(GameDocument* document, QWidget* parent = nullptr);
    ~FindingsPanel() override;

    const check_ini::Findings& findings() const { return findings_; }
    const std::vector<PlainFinding>& plain() const { return plain_; }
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
    std::vector<PlainFinding> plain_;
};

} // namespace editor
