#pragma once

#include "rules/child_settings.h"

#include <QDialog>
#include <QMap>

class QComboBox;
class QLabel;
class QSpinBox;

namespace editor {

class JournalSession;

// A child's own settings, which go with the child into every game folder:
// scanning, speech, recorded names, the answer to a choice, Close in the
// scanning. Each is either the child's own value or "as the game folder
// says". The settings are read and written through the journal session, so
// the dialog never waits for the journal.
class ChildSettingsDialog : public QDialog {
    Q_OBJECT
public:
    ChildSettingsDialog(JournalSession& session, QString childId, const QString& childName, QWidget* parent = nullptr);

    // The settings the fields show now: only those the child has of their own.
    rules::ChildSettings chosen() const;
    // Shows these as the child's own settings; for tests too.
    void showSettings(const rules::ChildSettings& settings);
    // Writes what the fields show, then closes; a failure is shown and the
    // dialog stays open.
    void save();
    // True once the child's settings have been read.
    bool loaded() const { return loaded_; }

private:
    QComboBox* switchField(const QString& key);
    void showScanStep();

    JournalSession& session_;
    QString childId_;
    QComboBox* scan_ = nullptr;
    QSpinBox* scanStep_ = nullptr;
    QMap<QString, QComboBox*> switches_;
    QLabel* problem_ = nullptr;
    rules::ChildSettings read_;
    bool loaded_ = false;
};

} // namespace editor
