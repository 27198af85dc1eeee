/*
 * Ties four actions to the picture currently chosen in the window. Each handler asks chosen afresh
 * for the category and item, then works through the document, and report shows what the document
 * refuses in the message bar. updateActions keeps the actions in step with the selection, the
 * read-only state and the presence of a sound or microphone. Recording and listening share one
 * player, which is made when first needed.
 */
#include "sound_actions.h"

#include "editor_window.h"
#include "game_document.h"
#include "message_bar.h"
#include "sound_recorder.h"

#include "platform/system_sound_player.h"

#include <QAction>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QListView>
#include <QMenuBar>
#include <QToolBar>

namespace editor {

// The window's views and document must be ready before this runs: the connections below go to
// their selection models, and setting another model on a view would give it a new selection model
// that is not connected here.
SoundActions::SoundActions(EditorWindow& window) : QObject(&window), window_(window)
{
    QMenu* menu = window.menuBar()->addMenu(tr("S&ound"));
    record_ = menu->addAction(QIcon::fromTheme(QStringLiteral("audio-input-microphone")), tr("Record the name"), this,
                              &SoundActions::record);
    choose_ = menu->addAction(QIcon::fromTheme(QStringLiteral("document-open")), tr("Choose a sound…"), this,
                              &SoundActions::choose);
    listen_ = menu->addAction(QIcon::fromTheme(QStringLiteral("media-playback-start")), tr("Listen"), this,
                              &SoundActions::listen);
    remove_ = menu->addAction(QIcon::fromTheme(QStringLiteral("edit-delete")), tr("Remove the sound"), this,
                              &SoundActions::remove);
    record_->setObjectName(QStringLiteral("recordName"));
    choose_->setObjectName(QStringLiteral("chooseSound"));
    listen_->setObjectName(QStringLiteral("listenSound"));
    remove_->setObjectName(QStringLiteral("removeSound"));
    QToolBar* tools = window.addToolBar(tr("Sound"));
    tools->setObjectName(QStringLiteral("soundToolBar"));
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The toolbar shows the same QAction objects as the menu, so enabling or disabling one acts on
    // both.
    tools->addActions({record_, choose_, listen_, remove_});

    connect(window.document(), &GameDocument::changed, this, &SoundActions::updateActions);
    connect(window.pictureGrid()->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &SoundActions::updateActions);
    connect(window.categoryView()->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &SoundActions::updateActions);
    // The signals report only later changes, so the first state has to be set here.
    updateActions();
}

// Defined here because the header only declares SoundPlayer, and the unique_ptr needs the complete
// type to delete it.
SoundActions::~SoundActions() = default;

// Returns either two valid indexes or -1 for both, so callers need to test only item. With five
// pictures in a category, row 5 gives {-1, -1}; a view without a current index has row -1 and
// gives the same.
SoundActions::Chosen SoundActions::chosen() const
{
    const int category = window_.categoryView()->currentIndex().row();
    const int item = window_.pictureGrid()->currentIndex().row();
    const Catalogue& catalogue = window_.document()->catalogue();
    if (category < 0 || category >= int(catalogue.size()) || item < 0 || item >= int(catalogue[category].items.size()))
        return {};
    return {category, item};
}

void SoundActions::updateActions()
{
    const Chosen at = chosen();
    const bool editable = at.item >= 0 && !window_.document()->isReadOnly();
    // The test of at.item must come first: it stops the evaluation before the catalogue is indexed
    // with -1.
    const bool hasSound = at.item >= 0 && !window_.document()->catalogue()[at.category].items[at.item].sound.isEmpty();
    // Asked at each update, so a microphone connected later is noticed at the next change of
    // selection or document.
    const QString noMicrophone = SoundRecorder::unavailableReason();
    record_->setEnabled(editable && noMicrophone.isEmpty());
    // A disabled button still shows its tooltip, which says why.
    record_->setToolTip(noMicrophone.isEmpty() ? tr("Record the picture's name from the microphone") : noMicrophone);
    choose_->setEnabled(editable);
    listen_->setEnabled(hasSound);
    remove_->setEnabled(editable && hasSound);
}

// A player given through useSoundPlayer is used as it is and stays owned by the caller, so it must
// outlive its use here. Otherwise the system player is made once, kept in systemPlayer_ and
// reused.
platform::SoundPlayer& SoundActions::player()
{
    if (!player_) {
        systemPlayer_ = std::make_unique<platform::SystemSoundPlayer>();
        player_ = systemPlayer_.get();
    }
    return *player_;
}

void SoundActions::record()
{
    const Chosen at = chosen();
    if (at.item < 0)
        return;
    SoundRecorder recorder(window_.document()->catalogue()[at.category].items[at.item].name, player(), &window_);
    // The file lives in a temporary folder that the recorder deletes when it is destroyed.
    // setItemSound copies it, so it has to run while the recorder is still in scope.
    if (recorder.exec() == QDialog::Accepted && !recorder.recordingFile().isEmpty())
        report(window_.document()->setItemSound(at.category, at.item, recorder.recordingFile()));
}

void SoundActions::choose()
{
    const Chosen at = chosen();
    if (at.item < 0)
        return;
    const QString file = QFileDialog::getOpenFileName(&window_, tr("Choose a sound"), window_.document()->folder(),
                                                      tr("Sounds (*.wav *.ogg *.oga *.opus *.mp3 *.flac)"));
    if (!file.isEmpty())
        report(window_.document()->setItemSound(at.category, at.item, file));
}

// Has no check for a picture without a sound; updateActions disables the action in that case.
void SoundActions::listen()
{
    const Chosen at = chosen();
    if (at.item < 0)
        return;
    // The catalogue holds the path as the game writes it, so it is resolved to a real file before
    // playing.
    player().play(window_.document()->resolvedPath(window_.document()->catalogue()[at.category].items[at.item].sound));
}

void SoundActions::remove()
{
    const Chosen at = chosen();
    if (at.item >= 0)
        report(window_.document()->removeItemSound(at.category, at.item));
}

// An empty text means the edit went through, and nothing is shown.
void SoundActions::report(const QString& refusal)
{
    if (!refusal.isEmpty())
        window_.messageBar()->showProblem(refusal);
}

} // namespace editor
