/*
 * Builds a form in which a field stands for one section and key of the open document, and keeps
 * the two in step. The field helpers connect a widget to write() and record it in bindings_;
 * write() hands the value to the document, whose changed signal brings load() back to refill the
 * form. load() blocks the widgets' signals while it fills them, otherwise showing a value would
 * write it again as a new edit. The font and colour controls are outside bindings_ and are filled
 * separately at the end of load(). The voice check runs beside all this on a timer and changes
 * nothing in the document.
 */
#include "game_settings_page.h"

#include "description_edit.h"
#include "game_document.h"
#include "game_names.h"
#include "scroll_page.h"
#include "sound_settings_box.h"
#include "text_color.h"

#include "config/access_settings.h"

#include "platform/ini_file.h"
#include "platform/system_speaker.h"
#include "rules/game_ini_keys.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFontComboBox>
#include <QFontInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace editor {
namespace {

const QString kMain = QStringLiteral("Main");

// Games count from 0 here and from 1 in the file: game 0 gives Game1, game 3 gives Game4.
QString gameSection(int game)
{
    return QStringLiteral("Game%1").arg(game + 1);
}

} // namespace

// The boxes have to exist before load() runs, since it uses bindings_, games_ and the font, size
// and colour widgets without checking that they were made.
GameSettingsPage::GameSettingsPage(GameDocument* document, QWidget* parent) : QWidget(parent), document_(document)
{
    auto* content = new QWidget;
    auto* columns = new QHBoxLayout(content);
    auto* gamesColumn = new QVBoxLayout;
    for (int game = 0; game < 4; ++game)
        gamesColumn->addWidget(gameBox(game));
    gamesColumn->addStretch();
    auto* resultColumn = new QVBoxLayout;
    resultColumn->addWidget(resultBox());
    resultColumn->addWidget(accessBox());
    auto* sounds = new SoundSettingsBox(document_);
    connect(sounds, &SoundSettingsBox::refused, this, &GameSettingsPage::refused);
    resultColumn->addWidget(sounds);
    resultColumn->addStretch();
    // The stretch factors share spare width three to two between the games and the other settings.
    columns->addLayout(gamesColumn, 3);
    columns->addLayout(resultColumn, 2);

    fillWithScrolling(this, content);

    // Connected once the form is complete, then load() is called by hand so that the page shows
    // the document's present text without waiting for an edit.
    connect(document_, &GameDocument::changed, this, &GameSettingsPage::load);
    load();
}

GameSettingsPage::~GameSettingsPage() = default;

// `game` runs from 0 to 3 and indexes games_, while the title and gameName() take it plus one:
// game 2 fills games_[2] from section Game3 and is titled as game 3.
QWidget* GameSettingsPage::gameBox(int game)
{
    const QString name = gameName(game + 1);
    auto* box = new QGroupBox(tr("Game %1: \"%2\"").arg(game + 1).arg(name));
    auto* form = new QFormLayout(box);
    const QString section = gameSection(game);
    GameFields& fields = games_[game];
    fields.info = descriptionField(section, tr("the description of \"%1\"").arg(name));
    fields.repeat = numberField(section, QStringLiteral("Repeat"), 0, 1000, tr("the tasks of \"%1\"").arg(name));
    fields.time1 = numberField(section, QStringLiteral("Time1"), 0, 100000,
                               tr("the time for the best result in \"%1\"").arg(name));
    fields.time2 = numberField(section, QStringLiteral("Time2"), 0, 100000,
                               tr("the time for the middle result in \"%1\"").arg(name));
    fields.time1->setSuffix(tr(" s"));
    fields.time2->setSuffix(tr(" s"));
    // Stays empty here; load() puts a notice in it when the two times are in the wrong order.
    fields.timeRule = new QLabel;
    fields.timeRule->setWordWrap(true);
    form->addRow(tr("Description:"), fields.info);
    form->addRow(tr("Tasks per play:"), fields.repeat);
    form->addRow(tr("Best result within:"), fields.time1);
    form->addRow(tr("Middle result within:"), fields.time2);
    form->addRow(QString(), fields.timeRule);
    if (game == 0) {
        form->addRow(QString(),
                     switchField(section, QStringLiteral("SampleIsNewPicture"),
                                 tr("The sample is never the very picture of its matching tile")));
    }
    return box;
}

QWidget* GameSettingsPage::resultBox()
{
    auto* box = new QGroupBox(tr("Result screen"));
    auto* form = new QFormLayout(box);
    // QT_TR_NOOP only marks these texts for translation. The lookup is the tr() in the loop, so
    // the static arrays can hold plain untranslated strings.
    static const char* const labels[] = {QT_TR_NOOP("Fast play (best result):"), QT_TR_NOOP("Middle result:"),
                                         QT_TR_NOOP("Slower play:")};
    static const char* const words[] = {QT_TR_NOOP("the text for a fast play"),
                                        QT_TR_NOOP("the text for a middle play"),
                                        QT_TR_NOOP("the text for a slower play")};
    // The three rows belong to the keys Result1, Result2 and Result3, in the order of the two
    // arrays, so a reordered label would describe another key's text.
    for (int r = 0; r < 3; ++r) {
        results_[r] = textField(kMain, QStringLiteral("Result%1").arg(r + 1), tr(words[r]));
        form->addRow(tr(labels[r]), results_[r]);
    }

    font_ = new QFontComboBox;
    font_->setEditable(false);
    // Each choice is written at once. load() blocks this signal when it selects the font of the
    // file.
    connect(font_, &QFontComboBox::currentFontChanged, this, [this](const QFont& font) {
        write(kMain, QStringLiteral("TextFont"), font.family(), tr("the font of the texts"));
    });
    fontShown_ = new QLabel;
    fontShown_->setWordWrap(true);
    // The game takes a negative size as pixels, a positive one as points.
    size_ = numberField(kMain, QStringLiteral("TextSize"), -400, 400, tr("the size of the texts"));
    // Keeps the unit right while the user changes the number. During load() the signal is blocked,
    // which is why load() calls showSizeUnit() itself.
    connect(size_, &QSpinBox::valueChanged, this, &GameSettingsPage::showSizeUnit);
    color_ = new QPushButton;
    // The button has no binding, so the name that showKey() searches for is set by hand in the
    // same Section/Key form the field helpers use.
    color_->setObjectName(QStringLiteral("Main/TextColor"));
    color_->setIconSize(QSize(48, 20));
    connect(color_, &QPushButton::clicked, this, &GameSettingsPage::chooseColor);
    form->addRow(tr("Font:"), font_);
    form->addRow(QString(), fontShown_);
    form->addRow(tr("Size:"), size_);
    form->addRow(tr("Colour:"), color_);
    return box;
}

// The fields here belong to the section access_settings::section() names, except the full screen
// switch, which is a key of [Main].
QWidget* GameSettingsPage::accessBox()
{
    auto* box = new QGroupBox(tr("Playing without a mouse"));
    auto* form = new QFormLayout(box);
    const QString section = access_settings::section();
    // The value is in milliseconds and the arrows move it by 500. At the minimum, 0, the box shows
    // the word "off" instead of a number.
    auto* scan = numberField(section, rules::keys::kScanInterval, 0, 600000, tr("the scanning step"));
    scan->setSingleStep(500);
    scan->setSuffix(tr(" ms"));
    scan->setSpecialValueText(tr("off"));
    form->addRow(tr("One-switch scanning, a step every:"), scan);
    form->addRow(QString(),
                 switchField(section, rules::keys::kSpeak, tr("Read the description and the verdict aloud")));
    form->addRow(
        QString(),
        switchField(section, rules::keys::kSpeakNames,
                    tr("Say a picture's name (or play its recording) when the keys or the scanning reach it")));
    form->addRow(QString(), switchField(section, rules::keys::kScanClose, tr("Scanning reaches Close too")));
    // Counts from 1, unlike the loop over the game boxes, because gameName() and gameNameKey() are
    // both given the game's own number.
    for (int game = 1; game <= 4; ++game) {
        const QString words = tr("how \"%1\" is said").arg(gameName(game));
        form->addRow(tr("\"%1\" is said as:").arg(gameName(game)),
                     textField(section, rules::keys::gameNameKey(game), words));
    }
    form->addRow(tr("Close is said as:"), textField(section, rules::keys::kCloseName, tr("how Close is said")));
    form->addRow(voiceCheckRow());
    form->addRow(
        QString(),
        switchField(kMain, QStringLiteral("FullScreen"), tr("Cover the whole screen, above the panels (kiosk)")));
    auto* note = new QLabel(tr("The keyboard always works: Tab and the arrow keys choose, Enter or Space press, "
                               "Escape goes back. With scanning on, a switch that sends Space or Enter plays every "
                               "game."));
    note->setWordWrap(true);
    form->addRow(note);
    return box;
}

QWidget* GameSettingsPage::voiceCheckRow()
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* check = new QPushButton(tr("Check the voice"));
    voiceState_ = new QLabel;
    voiceState_->setWordWrap(true);
    layout->addWidget(check);
    layout->addWidget(voiceState_, 1);
    connect(check, &QPushButton::clicked, this, &GameSettingsPage::checkVoice);
    // The timer is only prepared here. checkVoice() starts it, and showVoiceState() stops it once
    // there is a verdict.
    voicePoll_.setInterval(500);
    connect(&voicePoll_, &QTimer::timeout, this, &GameSettingsPage::showVoiceState);
    return row;
}

void GameSettingsPage::checkVoice()
{
    // The speech service may take seconds to start, or never answer: the
    // sample is said on the speaker's own thread and its state looked at
    // from time to time, so the window never waits.
    if (!speaker_)
        speaker_ = std::make_unique<platform::SystemSpeaker>();
    const QString section = access_settings::section();
    const IniText& text = document_->text();
    // The voice and rate are taken from the document as it stands, unsaved edits included. A
    // missing voice becomes an empty name, and a rate that is missing or not a number goes to
    // speechRate() as 0.
    const platform::SpeechSettings settings {
        text.value(section, rules::keys::kVoice).value_or(QString()),
        access_settings::speechRate(
            platform::ini::toInteger(text.value(section, rules::keys::kRate).value_or(QString())).value_or(0)),
    };
    // Noted before say(), since the speaker is kept between checks and its count goes on. If 3
    // texts had started earlier and the report now says 4, showVoiceState() gets 1 and knows that
    // this sample was heard.
    voiceChecked_ = speaker_->report().textsStarted;
    speaker_->say(tr("Hello! This is how the games speak."), settings);
    voiceState_->setText(tr("Speaking…"));
    voiceCheckStarted_.start();
    voicePoll_.start();
}

// Runs at each tick of the poll and ends in one of three ways: the sample started, the engine is
// unavailable or its time is up, or it is too early to tell. The first two stop the poll.
void GameSettingsPage::showVoiceState()
{
    platform::SpeechEngineReport report = speaker_->report();
    report.textsStarted -= voiceChecked_; // only the sample counts
    const bool judged =
        voiceCheckStarted_.hasExpired(std::chrono::milliseconds(platform::SystemSpeaker::kJudgedAfter).count());
    // Tested before the time limit, so a sample that started late but before this tick is still
    // reported as working.
    if (report.textsStarted > 0) {
        voiceState_->setText(tr("The voice works: %1.").arg(report.voice));
    } else if (report.status == platform::SpeechEngineReport::Status::Unavailable || judged) {
        voiceState_->setText(tr("Nothing is heard: %1").arg(platform::SystemSpeaker::silenceReason(report)));
    } else {
        // No verdict yet: leaving here skips the stop below, so the timer asks again in half a
        // second.
        return;
    }
    voicePoll_.stop();
}

// Writes "1" or "0" at each toggle. It passes no words, so write() gives the document an empty
// description for the undo step.
QCheckBox* GameSettingsPage::switchField(const QString& section, const QString& key, const QString& label)
{
    auto* field = new QCheckBox(label);
    connect(field, &QCheckBox::toggled, this,
            [this, section, key](bool on) { write(section, key, on ? QStringLiteral("1") : QStringLiteral("0")); });
    field->setObjectName(section + QLatin1Char('/') + key);
    // A binding lists its widget pointers in the order text, number, toggle, description. Exactly
    // one is set, and load() tells the kind of field by which one it is.
    bindings_.push_back({section, key, nullptr, nullptr, field});
    return field;
}

QLineEdit* GameSettingsPage::textField(const QString& section, const QString& key, const QString& words)
{
    auto* field = new QLineEdit;
    connect(field, &QLineEdit::editingFinished, this, [this, field, section, key, words] {
        // editingFinished also comes when the field merely loses focus, so an unchanged text must
        // not become an edit. A missing key equals an empty field here, so leaving such a field
        // empty does not add the key.
        if (document_->text().value(section, key).value_or(QString()) != field->text())
            write(section, key, field->text(), words);
    });
    // textEdited is sent for the user's typing and not for setText().
    connect(field, &QLineEdit::textEdited, this, &GameSettingsPage::typing);
    field->setObjectName(section + QLatin1Char('/') + key);
    bindings_.push_back({section, key, field, nullptr});
    return field;
}

DescriptionEdit* GameSettingsPage::descriptionField(const QString& section, const QString& words)
{
    const QString key = QStringLiteral("Info");
    auto* field = new DescriptionEdit;
    // As in textField(), the text is compared first and written only when editing ends; until then
    // the page only passes on that something is being typed.
    connect(field, &DescriptionEdit::editingFinished, this, [this, field, section, key, words] {
        if (document_->text().value(section, key).value_or(QString()) != field->text())
            write(section, key, field->text(), words);
    });
    connect(field, &DescriptionEdit::textChanged, this, &GameSettingsPage::typing);
    field->setObjectName(section + QLatin1Char('/') + key);
    bindings_.push_back({section, key, nullptr, nullptr, nullptr, field});
    return field;
}

// The range limits what can be entered and also what is shown. With Repeat=5000 in the file and a
// maximum of 1000, load() shows 1000 but writes nothing, so the file keeps 5000 until the user
// changes the field.
QSpinBox* GameSettingsPage::numberField(const QString& section, const QString& key, int minimum, int maximum,
                                        const QString& words)
{
    auto* field = new QSpinBox;
    field->setRange(minimum, maximum);
    field->setKeyboardTracking(false); // typed numbers count when done, not per digit
    connect(field, &QSpinBox::valueChanged, this,
            [this, section, key, words](int value) { write(section, key, QString::number(value), words); });
    field->setObjectName(section + QLatin1Char('/') + key);
    bindings_.push_back({section, key, nullptr, field});
    return field;
}

// The way from the bound fields, the font list and the colour button into the document. `words`
// completes the undo text, as in "Change the size of the texts"; empty words leave the description
// empty.
void GameSettingsPage::write(const QString& section, const QString& key, const QString& value, const QString& words)
{
    const QString refusal =
        document_->setValue(section, key, value, words.isEmpty() ? QString() : tr("Change %1").arg(words));
    // After a refusal the widget still shows the value the user entered, though the document did
    // not take it, so every field is filled again.
    if (!refusal.isEmpty()) {
        emit refused(refusal);
        load(); // back to what the file holds
    }
}

// Zero counts as points: -16 is shown with the pixel note, 0 and 12 with "pt".
void GameSettingsPage::showSizeUnit()
{
    size_->setSuffix(size_->value() < 0 ? tr(" px (a negative size is in pixels)") : tr(" pt"));
}

// Finds a field by the object name it was given, Section/Key, ignoring case, so "main/textsize"
// reaches Main/TextSize. When no widget has that name the page stays as it is. The scroll comes
// before the focus so that the focused field is in view.
void GameSettingsPage::showKey(const QString& section, const QString& key)
{
    QWidget* field = nullptr;
    for (QWidget* candidate : findChildren<QWidget*>()) {
        if (candidate->objectName().compare(section + QLatin1Char('/') + key, Qt::CaseInsensitive) == 0) {
            field = candidate;
            break;
        }
    }
    if (!field)
        return;
    if (auto* scroll = findChild<QScrollArea*>())
        scroll->ensureWidgetVisible(field);
    field->setFocus();
}

void GameSettingsPage::load()
{
    // One reading of the file for every field; only the sections asked for
    // are read closely, so a large catalogue costs the settings little.
    const auto text = platform::ini::IndexedFile::parse(document_->text().bytes());
    for (const Binding& binding : bindings_) {
        // A key the text lacks reads as empty, so when an undo removes a key its text field is
        // cleared, its switch goes off and its number becomes 0.
        const QString value = text.value(binding.section, binding.key).value_or(QString());
        if (binding.text) {
            const QSignalBlocker blocker(binding.text);
            // setText() would move the cursor to the end and drop the field's own undo history
            // even for an equal text, so an edit made elsewhere on the page leaves this field
            // alone.
            if (binding.text->text() != value)
                binding.text->setText(value);
        } else if (binding.description) {
            const QSignalBlocker blocker(binding.description);
            if (binding.description->text() != value)
                binding.description->setText(value);
            binding.description->setReadOnly(document_->isReadOnly());
        } else if (binding.toggle) {
            const QSignalBlocker blocker(binding.toggle);
            // Text that is missing or not a number counts as 0 before switchedOn() decides.
            binding.toggle->setChecked(access_settings::switchedOn(platform::ini::toInteger(value).value_or(0)));
            // A check box has no read-only mode, so it is disabled, whereas the text and number
            // fields become read-only and their content can still be selected and copied.
            binding.toggle->setEnabled(!document_->isReadOnly());
        } else {
            // Without the blocker a value limited to the field's range would be written back to
            // the document just by showing it.
            const QSignalBlocker blocker(binding.number);
            binding.number->setValue(platform::ini::toInteger(value).value_or(0));
        }
        if (binding.text)
            binding.text->setReadOnly(document_->isReadOnly());
        if (binding.number)
            binding.number->setReadOnly(document_->isReadOnly());
    }
    // Reads the times from the number fields, so it has to follow the loop that fills them. Equal
    // times keep the rule: 30 and 30 show no notice, 60 and 40 do.
    for (const GameFields& fields : games_) {
        const bool keepsRule = fields.time1->value() <= fields.time2->value();
        fields.timeRule->setText(keepsRule ? QString()
                                           : tr("The best result's time is longer than the middle one's: the middle "
                                                "result is never shown."));
        fields.timeRule->setStyleSheet(QStringLiteral("color: #b03000"));
    }

    const QString fontName = text.value(kMain, QStringLiteral("TextFont")).value_or(QString());
    {
        // setCurrentFont() may select a different family than the one in the file, and its signal
        // would then write that family as an edit. The inner braces end the blocking as soon as
        // the list is set.
        const QSignalBlocker blocker(font_);
        font_->setCurrentFont(QFont(fontName));
        font_->setEnabled(!document_->isReadOnly());
    }
    // QFontInfo tells the family the system really uses for the requested name, so a difference
    // other than case means the font was substituted.
    const QString shown = QFontInfo(QFont(fontName)).family();
    fontShown_->setText(shown.compare(fontName, Qt::CaseInsensitive) == 0
                            ? tr("Installed: the game shows \"%1\".").arg(fontName)
                            : tr("\"%1\" is not installed here; the game will show \"%2\".").arg(fontName, shown));

    const QString written = text.value(kMain, QStringLiteral("TextColor")).value_or(QString());
    const QColor color = colorFromIni(written);
    color_->setText(tr("Choose a colour…"));
    color_->setToolTip(written.isEmpty() ? tr("Not set: the texts are black") : tr("In Game.ini: %1").arg(written));
    // The same 48 by 20 as the icon size set in resultBox(), so the sample of colour fills the
    // icon unscaled.
    QPixmap swatch(48, 20);
    swatch.fill(color);
    color_->setIcon(QIcon(swatch));
    color_->setEnabled(!document_->isReadOnly());
    showSizeUnit();
}

void GameSettingsPage::chooseColor()
{
    const QColor current =
        colorFromIni(document_->text().value(kMain, QStringLiteral("TextColor")).value_or(QString()));
    const QColor chosen = QColorDialog::getColor(current, this, tr("Text colour"));
    // A cancelled dialog returns an invalid colour. Choosing the current colour again is skipped
    // too, so neither adds an undo step.
    if (chosen.isValid() && chosen != current)
        write(kMain, QStringLiteral("TextColor"), colorToIni(chosen), tr("the colour of the texts"));
}

} // namespace editor
