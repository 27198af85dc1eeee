// A child's own settings edited in "Children and results": the dialog shows
// what the journal keeps for the chosen child, and saves only what the adult
// chose, leaving the rest to the game folder.

#include "editor/child_settings_dialog.h"
#include "editor/children_results_window.h"
#include "editor/journal_session.h"

#include "journal/journal_reader.h"
#include "platform/pictures/picture_service.h"

#include <QComboBox>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct ChildSettingsDialogTest : ::testing::Test {
    QTemporaryDir temporary;
    journal::JournalLocation location;
    platform::PictureService pictures;
    QString vanya;

    void SetUp() override
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, temporary.filePath("settings"));
        location.sqliteFile = temporary.filePath("journal.sqlite");
        journal::JournalReader reader(location);
        vanya = reader.addChild(QStringLiteral("Ваня")).value_or(QString());
        ASSERT_TRUE(reader.addChild(QStringLiteral("Маша")));
        ASSERT_TRUE(reader.setChildSetting(vanya, QStringLiteral("Speak"), QStringLiteral("1")));
        ASSERT_TRUE(reader.setChildSetting(vanya, QStringLiteral("Feedback"), QStringLiteral("0")));
    }
    rules::ChildSettings kept(const QString& childId)
    {
        return journal::JournalReader(location).childSettings(childId);
    }
};

} // namespace

TEST_F(ChildSettingsDialogTest, ShowsAndSavesTheChosenChildsOwnSettings)
{
    editor::ChildrenResultsWindow window(pictures, location, [] { return QString(); });
    window.show();
    ASSERT_TRUE(editor::waitUntilAnswered(window.session()));
    auto* button = window.findChild<QPushButton*>(QStringLiteral("childSettingsButton"));
    ASSERT_TRUE(button);
    window.chooseChild(vanya);
    ASSERT_TRUE(editor::waitUntilAnswered(window.session()));
    ASSERT_TRUE(button->isEnabled());

    editor::ChildSettingsDialog* dialog = window.editChosenChildSettings();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(editor::waitUntilAnswered(window.session()));
    ASSERT_TRUE(dialog->loaded());
    const rules::ChildSettings before {{QStringLiteral("Feedback"), QStringLiteral("0")},
                                       {QStringLiteral("Speak"), QStringLiteral("1")}};
    EXPECT_EQ(dialog->chosen(), before);
    EXPECT_EQ(dialog->findChild<QComboBox*>(QStringLiteral("SpeakNames"))->currentIndex(), 0)
        << "as the game folder says";

    auto* scan = dialog->findChild<QComboBox*>(QStringLiteral("ScanInterval"));
    scan->setCurrentIndex(2);
    dialog->findChild<QSpinBox*>()->setValue(1500);
    dialog->findChild<QComboBox*>(QStringLiteral("Speak"))->setCurrentIndex(0); // back to the folder's
    dialog->findChild<QComboBox*>(QStringLiteral("RecordedNames"))->setCurrentIndex(2);
    dialog->save();
    ASSERT_TRUE(editor::waitUntilAnswered(window.session()));
    const rules::ChildSettings after {{QStringLiteral("Feedback"), QStringLiteral("0")},
                                      {QStringLiteral("RecordedNames"), QStringLiteral("0")},
                                      {QStringLiteral("ScanInterval"), QStringLiteral("1500")}};
    EXPECT_EQ(kept(vanya), after);
    const auto children = journal::JournalReader(location).children();
    for (const journal::ChildSummary& child : children) {
        if (child.id != vanya) {
            EXPECT_TRUE(kept(child.id).isEmpty()) << "Маша keeps the folder's settings";
        }
    }
}
