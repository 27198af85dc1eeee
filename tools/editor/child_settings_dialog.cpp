/*
 * Shows one child's settings from the journal in a form and stores what was changed. The
 * constructor builds the fields and leaves the dialog disabled until the session answers;
 * showSettings then puts the values into the fields, and chosen reads them back. read_ holds the
 * values as the journal gave them, and save compares against it to write only differences. A key
 * absent from the map means that the game folder decides, so absence has to be carried through in
 * both directions.
 */
#include "child_settings_dialog.h"

#include "journal_session.h"

#include "journal/journal_reader.h"
#include "rules/game_ini_keys.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace editor {

namespace {

// The scanning choices, in the order shown.
enum ScanChoice { kScanAsFolder, kScanOff, kScanEvery };
constexpr int kDefaultScanMs = 2000;

} // namespace

ChildSettingsDialog::ChildSettingsDialog(JournalSession& session, QString childId, const QString& childName,
                                         QWidget* parent)
    : QDialog(parent), session_(session), childId_(std::move(childId))
{
    setWindowTitle(tr("Settings of %1").arg(childName));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(tr("These settings go with %1 into every game folder. \"As the game folder says\" "
                                "leaves the setting to the folder, as it is made in the editor.")
                                 .arg(childName));
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto* form = new QFormLayout;
    scan_ = new QComboBox;
    scan_->setObjectName(rules::keys::kScanInterval);
    // The order must match ScanChoice, whose values are compared with the current index.
    scan_->addItems({tr("as the game folder says"), tr("off"), tr("a step every")});
    scanStep_ = new QSpinBox;
    scanStep_->setRange(200, 600000);
    scanStep_->setSingleStep(500);
    scanStep_->setValue(kDefaultScanMs);
    scanStep_->setSuffix(tr(" ms"));
    connect(scan_, &QComboBox::currentIndexChanged, this, &ChildSettingsDialog::showScanStep);
    auto* scanRow = new QHBoxLayout;
    scanRow->addWidget(scan_, 1);
    scanRow->addWidget(scanStep_);
    form->addRow(tr("One-switch scanning:"), scanRow);
    form->addRow(tr("Scanning reaches Close too:"), switchField(rules::keys::kScanClose));
    form->addRow(tr("Read the description and the verdict aloud:"), switchField(rules::keys::kSpeak));
    form->addRow(tr("Say a picture's name when the keys or the scanning reach it:"),
                 switchField(rules::keys::kSpeakNames));
    form->addRow(tr("Play the pictures' recorded names:"), switchField(rules::keys::kRecordedNames));
    form->addRow(tr("Answer a choice with a sound and a short mark:"), switchField(rules::keys::kFeedback));
    layout->addLayout(form);

    problem_ = new QLabel;
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("color: #b03000"));
    problem_->hide();
    layout->addWidget(problem_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &ChildSettingsDialog::save);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    showSettings({});
    setEnabled(false); // until the child's settings are read
    const QString id = childId_;
    session_.ask<rules::ChildSettings>(
        this, [id](journal::JournalReader& reader) { return reader.childSettings(id); },
        [this](rules::ChildSettings settings) {
            read_ = settings;
            showSettings(settings);
            loaded_ = true;
            setEnabled(true);
        });
}

QComboBox* ChildSettingsDialog::switchField(const QString& key)
{
    auto* field = new QComboBox;
    field->setObjectName(key);
    field->addItem(tr("as the game folder says"), QString());
    field->addItem(tr("on"), QStringLiteral("1"));
    field->addItem(tr("off"), QStringLiteral("0"));
    // The map ties a box to its key, so showSettings and chosen handle the switches in one loop. A
    // new switch is stored only if rules::childSettingKeys() lists its key too.
    switches_.insert(key, field);
    return field;
}

void ChildSettingsDialog::showScanStep()
{
    scanStep_->setEnabled(scan_->currentIndex() == kScanEvery);
}

void ChildSettingsDialog::showSettings(const rules::ChildSettings& settings)
{
    // No text means the folder decides; "0", a negative number or a text that is no number means
    // off; "3000" means a step every 3000 ms. The spin box holds the number within its range of
    // 200 to 600000.
    const QString interval = settings.value(rules::keys::kScanInterval);
    if (interval.isEmpty()) {
        scan_->setCurrentIndex(kScanAsFolder);
    } else if (interval.toInt() <= 0) {
        scan_->setCurrentIndex(kScanOff);
    } else {
        scan_->setCurrentIndex(kScanEvery);
        scanStep_->setValue(interval.toInt());
    }
    // Called outright because the box signals only a change of index: the first time it already
    // stands at kScanAsFolder, and the step would stay enabled.
    showScanStep();
    for (auto field = switches_.cbegin(); field != switches_.cend(); ++field) {
        // A stored text that matches no entry gives -1 and shows as the folder's choice.
        const int at = (*field)->findData(settings.value(field.key()));
        (*field)->setCurrentIndex(at < 0 ? 0 : at);
    }
}

rules::ChildSettings ChildSettingsDialog::chosen() const
{
    rules::ChildSettings settings;
    if (scan_->currentIndex() == kScanOff)
        settings.insert(rules::keys::kScanInterval, QStringLiteral("0"));
    else if (scan_->currentIndex() == kScanEvery)
        settings.insert(rules::keys::kScanInterval, QString::number(scanStep_->value()));
    for (auto field = switches_.cbegin(); field != switches_.cend(); ++field) {
        const QString value = (*field)->currentData().toString();
        if (!value.isEmpty())
            settings.insert(field.key(), value);
    }
    return settings;
}

void ChildSettingsDialog::save()
{
    // Copies are taken here because the first function below runs on the journal's thread, where
    // neither the fields nor read_ may be touched.
    const rules::ChildSettings wanted = chosen();
    const rules::ChildSettings before = read_;
    const QString id = childId_;
    using Saved = std::pair<bool, QString>;
    setEnabled(false);
    session_.ask<Saved>(
        this,
        [id, wanted, before](journal::JournalReader& reader) {
            // A key is set when its value differs from before, and unset when the child had it and
            // no longer wants it. If speech was "1" and is now "0" it is set; if it is now absent
            // it is unset; if it is absent both times nothing is written. The first failure ends
            // the loop with the reader's reason.
            for (const rules::ChildSettingKey& key : rules::childSettingKeys()) {
                const bool ok = wanted.contains(key.key)
                    ? wanted.value(key.key) == before.value(key.key) ||
                        reader.setChildSetting(id, key.key, wanted.value(key.key))
                    : !before.contains(key.key) || reader.unsetChildSetting(id, key.key);
                if (!ok)
                    return Saved {false, reader.error()};
            }
            return Saved {true, QString()};
        },
        [this, wanted](Saved saved) {
            setEnabled(true);
            if (saved.first) {
                read_ = wanted;
                accept();
                return;
            }
            problem_->setText(tr("The settings could not be saved: %1").arg(saved.second));
            problem_->show();
        });
}

} // namespace editor
