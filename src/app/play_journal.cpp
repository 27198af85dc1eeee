/*
 * Builds one task record at a time from the window's board events and passes it to the writer
 * under the current play's id. The first board arrives before its play begins, so it waits in
 * `board_` until `playStarted` supplies the id it is later handed over with. Times come from the
 * window's clock, and picture names from the catalogue beside the tiles' own images.
 */
#include "app/play_journal.h"

#include "app/t_main.h"
#include "games/shown_item.h"
#include "journal/journal_writer.h"
#include "ui/player_access.h"

#include <QFileInfo>

namespace {

// The tiles of each game's board, by number; game 1's tile 5 is the sample
// in the centre, recorded as a picture on the board that answers nothing.
constexpr int kTilesOnBoard[] = {0, 9, 9, 4, 4};

} // namespace

PlayJournal::PlayJournal(T_Main& window, journal::JournalWriter* writer, QString child, const QString& iniPath)
    : window_(window),
      writer_(writer),
      child_(std::move(child)),
      folder_(QFileInfo(iniPath).absolutePath()),
      names_(iniPath)
{
}

QDateTime PlayJournal::now() const
{
    return QDateTime::fromMSecsSinceEpoch(window_.clock().nowMs(), Qt::UTC);
}

QList<journal::BoardPicture> PlayJournal::picturesOnBoard(const Board& board)
{
    // Once per board, before any lookup, so all its tiles are named from the same reading.
    names_.readAgainIfChanged();
    QList<journal::BoardPicture> pictures;
    for (int tile = 1; tile <= kTilesOnBoard[board.game]; ++tile) {
        const CatalogueItem item = shownItem(window_.image(QStringLiteral("imGame%1%2").arg(board.game).arg(tile)));
        // A skipped tile leaves a gap in the numbers; the others keep their own.
        if (!item.known())
            continue;
        const CatalogueNames::Names names = names_.of(item.category, item.item);
        pictures.push_back({tile, names.file, names.category, names.item, board.answerTiles.contains(tile)});
    }
    return pictures;
}

void PlayJournal::boardShown(int game, const QList<int>& answerTiles)
{
    // The range check also keeps `kTilesOnBoard[board.game]` inside its five entries.
    if (!writer_ || game < 1 || game > 4)
        return;
    handOverBoard();
    Board board;
    board.game = game;
    board.answerTiles = answerTiles;
    board.choosingFromMs = window_.clock().nowMs();
    board.task.shown = now();
    board.task.pictures = picturesOnBoard(board);
    board_ = std::move(board);
}

void PlayJournal::boardChanged()
{
    if (!writer_ || !board_)
        return;
    // Only the choice clock restarts: `shown` and the choices already noted stay as they were.
    board_->choosingFromMs = window_.clock().nowMs();
    board_->task.pictures = picturesOnBoard(*board_);
}

void PlayJournal::tileChosen(int tile)
{
    if (!writer_ || playId_.isEmpty() || !board_)
        return;
    board_->task.choices.push_back({tile, board_->answerTiles.contains(tile),
                                    window_.clock().nowMs() - board_->choosingFromMs,
                                    window_.access().selectionInput()});
}

void PlayJournal::boardSolved()
{
    if (writer_)
        handOverBoard();
}

void PlayJournal::handOverBoard()
{
    // A board shown outside a play (none has begun yet, or the play was
    // left) is nobody's task.
    if (board_ && !playId_.isEmpty()) {
        // Counted only on handover, so a play's tasks run 1, 2, 3 without gaps.
        board_->task.number = ++tasksHandedOver_;
        writer_->recordTask(playId_, board_->task);
    }
    // Dropped in either case, so a second handover, as when `playEnded` follows `boardSolved`,
    // writes nothing.
    board_.reset();
}

void PlayJournal::playStarted(int game)
{
    if (!writer_)
        return;
    playId_ = writer_->beginPlay({child_, game, folder_, now()});
    tasksHandedOver_ = 0;
}

void PlayJournal::playEnded(const QString& verdict, int seconds)
{
    if (!writer_ || playId_.isEmpty())
        return;
    // Must precede `endPlay` and the clearing of `playId_`, or the last board would be lost.
    handOverBoard();
    writer_->endPlay(playId_, {now(), verdict, seconds});
    playId_.clear();
}

void PlayJournal::playLeft()
{
    playEnded(QString(), 0);
}
