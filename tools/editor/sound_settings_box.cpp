/*
 * Edits the sound keys of a game document with two check boxes, a list and two rows of buttons.
 * What the user changes goes to the document at once, through write() or setAnswerSound(), and the
 * answer goes to report(). An empty answer means success; other text is sent on as refused, and
 * load() puts the fields back. load() also runs whenever the document reports a change, so it
 * fills the check boxes and the list with their signals blocked.
 */
#include "sound_settings_box.h"

#include "game_document.h"

#include "config/access_settings.h"
#include "rules/game_ini_keys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace editor {

namespace keys = rules::keys;

namespace {

// The choices of [Main] Feedback, in the order shown: missing (the sounds
// alone, as a folder without the key plays), 1 and 0.
const QString kFeedbackValues[] = {QString(), QStringLiteral("1"), QStringLiteral("0")};

} // namespace

SoundSettingsBox::SoundSettingsBox(GameDocument* document, QWidget* parent)
    : QGroupBox(tr("Sounds and praise"), parent), document_(document)
{
    auto* form = new QFormLayout(this);
    const QString access = access_settings::section();

    recordedNames_ = new QCheckBox(tr("Play a picture's recorded name when its tile is chosen (by mouse, keys or "
                                      "switch) and when it appears as the sample"));
    recordedNames_->setObjectName(access + QLatin1Char('/') + keys::kRecordedNames);
    connect(recordedNames_, &QCheckBox::toggled, this, [this, access](bool on) {
        write(access, keys::kRecordedNames, on ? QStringLiteral("1") : QStringLiteral("0"),
              tr("the recorded names in play"));
    });
    form->addRow(recordedNames_);

    soundsAlways_ = new QCheckBox(tr("Also play it when the mouse pointer moves onto the picture"));
    soundsAlways_->setObjectName(access + QLatin1Char('/') + keys::kSoundsAlways);
    connect(soundsAlways_, &QCheckBox::toggled, this, [this, access](bool on) {
        write(access, keys::kSoundsAlways, on ? QStringLiteral("1") : QStringLiteral("0"),
              tr("the recorded names under the pointer"));
    });
    form->addRow(soundsAlways_);

    feedback_ = new QComboBox;
    feedback_->setObjectName(keys::kMain + QLatin1Char('/') + keys::kFeedback);
    // The position in the list is the index into kFeedbackValues, so both must keep one order: the
    // second entry writes "1", the third "0".
    feedback_->addItem(tr("the sounds below alone"));
    feedback_->addItem(tr("the sounds below and a short mark on the tile (green: right, grey: wrong)"));
    feedback_->addItem(tr("nothing: no sound, no mark"));
    // activated comes only from the user's choice, so setCurrentIndex() in load() does not write
    // the key.
    connect(feedback_, &QComboBox::activated, this, [this](int index) {
        write(keys::kMain, keys::kFeedback, kFeedbackValues[index], tr("how a choice is answered"));
    });
    form->addRow(tr("Answer a choice with:"), feedback_);
    form->addRow(tr("Sound of a right choice:"), answerSoundRow(keys::kRightSound));
    form->addRow(tr("Sound of a wrong choice:"), answerSoundRow(keys::kWrongSound));

    auto* note = new QLabel(tr("The mark shows for at most 0.6 s and the next task comes at once, so a child who "
                               "plays fast is never held up. A child's own settings in \"Children and results\" "
                               "win over these."));
    note->setWordWrap(true);
    form->addRow(note);

    connect(document_, &GameDocument::changed, this, &SoundSettingsBox::load);
    // Needs the fields above to exist, the two labels set by answerSoundRow() included.
    load();
}

// Builds a label with two buttons for one answer sound and keeps the label in rightSound_ or, for
// a key other than kRightSound, in wrongSound_, where load() finds it.
QWidget* SoundSettingsBox::answerSoundRow(const QString& key)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* shown = new QLabel;
    shown->setObjectName(keys::kMain + QLatin1Char('/') + key);
    auto* choose = new QPushButton(tr("Choose…"));
    auto* remove = new QPushButton(tr("None"));
    layout->addWidget(shown, 1);
    layout->addWidget(choose);
    layout->addWidget(remove);
    connect(choose, &QPushButton::clicked, this, [this, key] { chooseAnswerSound(key); });
    // An empty file name tells setAnswerSound() to remove the sound.
    connect(remove, &QPushButton::clicked, this, [this, key] { report(document_->setAnswerSound(key, QString())); });
    (key == keys::kRightSound ? rightSound_ : wrongSound_) = shown;
    return row;
}

void SoundSettingsBox::chooseAnswerSound(const QString& key)
{
    const QString file = QFileDialog::getOpenFileName(this, tr("Choose a sound"), QString(),
                                                      tr("Sounds (*.wav *.ogg *.oga *.opus *.mp3 *.flac)"));
    // A cancelled dialog gives an empty name, which would remove the sound if it were passed on.
    if (!file.isEmpty())
        report(document_->setAnswerSound(key, file));
}

void SoundSettingsBox::write(const QString& section, const QString& key, const QString& value, const QString& words)
{
    // The words complete the text given with the edit, such as "Change how a choice is answered".
    report(document_->setValue(section, key, value, tr("Change %1").arg(words)));
}

void SoundSettingsBox::report(const QString& refusal)
{
    if (refusal.isEmpty())
        return;
    emit refused(refusal);
    load(); // back to what the file holds
}

void SoundSettingsBox::load()
{
    const IniText& text = document_->text();
    const QString access = access_settings::section();
    const bool readOnly = document_->isReadOnly();
    {
        // setChecked() sends toggled when the state differs, and the slot would then write the key
        // again as an edit of its own, even while an undo is being shown.
        const QSignalBlocker blocker(recordedNames_);
        recordedNames_->setChecked(
            access_settings::recordedNamesOn(text.value(access, keys::kRecordedNames).value_or(QString())));
        recordedNames_->setEnabled(!readOnly);
    }
    {
        const QSignalBlocker blocker(soundsAlways_);
        // Only 1, with or without spaces around it, counts as on; a missing key is off.
        soundsAlways_->setChecked(text.value(access, keys::kSoundsAlways).value_or(QString()).trimmed() == u"1");
        soundsAlways_->setEnabled(!readOnly);
    }
    {
        const QSignalBlocker blocker(feedback_);
        const QString feedback = text.value(keys::kMain, keys::kFeedback).value_or(QString()).trimmed();
        // A value other than 1 and 0 shows the first entry, as a missing key does: " 1 " gives
        // index 1, "0" index 2 and "5" index 0.
        feedback_->setCurrentIndex(feedback == u"1" ? 1 : feedback == u"0" ? 2 : 0);
        feedback_->setEnabled(!readOnly);
    }
    for (QLabel* shown : {rightSound_, wrongSound_}) {
        const QString key = shown == rightSound_ ? keys::kRightSound : keys::kWrongSound;
        const QString file = text.value(keys::kMain, key).value_or(QString());
        shown->setText(file.isEmpty() ? tr("none") : file);
    }
}

} // namespace editor
