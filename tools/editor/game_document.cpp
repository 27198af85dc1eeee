/*
 * Keeps one open game folder's ini file as text together with the catalogue read from it, and
 * makes each edit an undoable step. An edit checks whether it is refused, changes a copy of the
 * text or catalogue and pushes a snapshot; the undo stack then runs that snapshot, which swaps in
 * text and catalogue together and announces the change. Imports make their pictures on a worker
 * thread and come back as a queued call that edits the catalogue as it is by then. Picture files
 * no longer named stay on disk until a save, and their bytes are kept so that undo can write them
 * back.
 */
#include "game_document.h"

#include "duplicate_pictures.h"
#include "picture_import.h"

#include "build_catalogue/category_names.h"
#include "rules/game_ini_keys.h"
#include "platform/ini_file.h"
#include "platform/regular_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUndoCommand>
#include <algorithm>

namespace editor {

// The whole file before and after one edit. Edits of the same value in a
// row (a spin box stepped ten times) merge into one.
class SnapshotCommand : public QUndoCommand {
public:
    using SharedCatalogue = GameDocument::SharedCatalogue;
    SnapshotCommand(GameDocument* document, const QString& text, QByteArray before, QByteArray after, QString mergeKey,
                    SharedCatalogue beforeCatalogue, SharedCatalogue afterCatalogue)
        : QUndoCommand(text),
          document_(document),
          before_(std::move(before)),
          after_(std::move(after)),
          mergeKey_(std::move(mergeKey)),
          beforeCatalogue_(std::move(beforeCatalogue)),
          afterCatalogue_(std::move(afterCatalogue))
    {
    }
    // QUndoStack::push() calls redo() at once, so this also applies the edit the first time, not
    // only after an undo.
    void redo() override { document_->setBytes(after_, afterCatalogue_); }
    void undo() override { document_->setBytes(before_, beforeCatalogue_); }
    // Qt does not try to merge commands with id -1. All keyed snapshots share id 1, and
    // mergeWith() then compares their keys.
    int id() const override { return mergeKey_.isEmpty() ? -1 : 1; }
    bool mergeWith(const QUndoCommand* other) override
    {
        // Qt offers only a command whose id equals this one's, which is what the cast relies on.
        const auto* next = static_cast<const SnapshotCommand*>(other);
        if (next->mergeKey_ != mergeKey_)
            return false;
        // before_ stays and only the end moves on: a value stepped from 5 to 6 and then to 7
        // becomes one step from 5 to 7, and a single undo gives 5 again.
        after_ = next->after_;
        afterCatalogue_ = next->afterCatalogue_;
        // Back where it started: the step undoes nothing.
        if (after_ == before_)
            setObsolete(true);
        // True tells the stack that the newer command is absorbed here, and the stack deletes it.
        // After 5, 6, 5 this command is obsolete as well, and the stack drops it too.
        return true;
    }

private:
    // Not owned: the command sits in the document's own undo stack.
    GameDocument* document_;
    QByteArray before_;
    QByteArray after_;
    QString mergeKey_;
    SharedCatalogue beforeCatalogue_; // the catalogue of before_, or nullptr to read it again
    SharedCatalogue afterCatalogue_;
};

GameDocument::GameDocument(QObject* parent) : QObject(parent)
{
    // With one worker, imports run one after another, so two of them do not write pictures into
    // the folder at the same time.
    importPool_.setMaxThreadCount(1);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &GameDocument::folderChanged);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &GameDocument::folderChanged);
}

// Points the watcher at the folder and file of the current file_, or at nothing once it is closed.
// Call it after file_ has changed.
void GameDocument::watch()
{
    // removePaths() prints a warning when given an empty list, hence the checks.
    if (!watcher_.files().isEmpty())
        watcher_.removePaths(watcher_.files());
    if (!watcher_.directories().isEmpty())
        watcher_.removePaths(watcher_.directories());
    toldChangedOnDisk_ = false;
    if (!file_)
        return;
    // The folder is watched as well as the file, so that a file created later, or put in place by
    // a rename, is noticed too.
    watcher_.addPath(file_->folder());
    if (QFileInfo::exists(file_->path()))
        watcher_.addPath(file_->path());
}

void GameDocument::folderChanged()
{
    // A file replaced by a rename is no longer watched: watch the new one.
    if (file_ && watcher_.files().isEmpty() && QFileInfo::exists(file_->path()))
        watcher_.addPath(file_->path());
    // The folder also reports changes that have nothing to do with the ini file, such as pictures
    // being added, so the file itself is asked whether it changed.
    if (!file_ || toldChangedOnDisk_ || !file_->changedOnDisk())
        return;
    // One notice is enough until watch() or a successful save() clears this. It is set before the
    // signal so that events arriving while a slot runs do not tell the user again.
    toldChangedOnDisk_ = true;
    emit changedOnDisk();
}

GameDocument::~GameDocument()
{
    // The worker holds `this` and posts its result to it, so it has to finish while the members
    // still exist.
    waitForImports();
}

// Returns an empty string on success, otherwise the reason. The new file stays in a local until it
// has been read, so a failure leaves the open document as it was.
QString GameDocument::open(const QString& folder)
{
    auto file = std::make_unique<GameIniFile>(folder);
    QByteArray bytes;
    if (const QString failure = file->read(&bytes); !failure.isEmpty())
        return failure;
    // Must come before file_ is replaced: a finished import is added only if its folder is still
    // the open one.
    waitForImports();
    file_ = std::move(file);
    // A folder that cannot be written still opens; the reason is kept for refusalForEdit() to
    // show.
    readOnlyReason_ = file_->writeRefusal();
    // Each step holds a whole file, so undoing one from the previous folder would put that game's
    // text into this one. The removed pictures must be forgotten before setBytes(), which may
    // write them back.
    undo_.clear();
    removedPictures_.clear();
    createdPictures_.clear();
    // The text as it is on disk, against which later saves and discards judge which pictures were
    // in use. The bytes then go straight to setBytes(), so that opening is not an undo step.
    saved_ = IniText(bytes);
    setBytes(bytes);
    watch();
    return {};
}

void GameDocument::close()
{
    waitForImports();
    if (!file_)
        return;
    // Needs both file_ and saved_, so it runs before either is cleared.
    discardUnsavedPictures();
    file_.reset();
    watch();
    readOnlyReason_.clear();
    undo_.clear();
    // Emptied before setBytes(), so that restoreNamedPictures() returns at once and does not reach
    // for file_, which is null by now.
    removedPictures_.clear();
    saved_ = IniText();
    setBytes({});
}

// Gives the one form in which paths are compared as strings. In the folder /g, both
// "Pictures\a.png" and "Pictures/./a.png" become "/g/Pictures/a.png".
QString GameDocument::resolvedPath(const QString& written) const
{
    const QString path = QString(written).replace(QLatin1Char('\\'), QLatin1Char('/'));
    // An empty value would otherwise resolve to the folder itself.
    if (path.isEmpty())
        return {};
    return QDir::cleanPath(QDir(folder()).absoluteFilePath(path));
}

QString GameDocument::categoryTitle(int category) const
{
    // Indexes start at 0 but titles at 1: the first category without a name is shown as "Category
    // 1". An index out of range throws.
    const QString name = catalogue_->at(category).name;
    return name.isEmpty() ? tr("Category %1").arg(category + 1) : name;
}

// Text and catalogue are replaced together here so that they agree. A catalogue passed in must be
// what the bytes read as; with nullptr it is read from them.
void GameDocument::setBytes(const QByteArray& bytes, SharedCatalogue catalogue)
{
    text_ = IniText(bytes);
    catalogue_ = catalogue ? std::move(catalogue) : std::make_shared<const Catalogue>(readCatalogue(text_));
    // Comes before changed(), so that listeners loading pictures after an undo find the files back
    // in place.
    restoreNamedPictures();
    emit changed();
}

// Empty when editing is allowed. The edits ask this before they touch anything.
QString GameDocument::refusalForEdit() const
{
    if (!file_)
        return tr("No folder is open.");
    if (isReadOnly())
        return tr("This folder cannot be changed: %1").arg(readOnlyReason_);
    return {};
}

void GameDocument::pushChange(const QString& description, const IniText& next, const QString& mergeKey,
                              SharedCatalogue nextCatalogue)
{
    QByteArray before = text_.bytes();
    QByteArray after = next.bytes();
    // An edit that leaves the same bytes, such as a name typed again unchanged, makes no undo
    // step.
    if (after == before)
        return;
    // The stack takes ownership and runs redo(), which brings the new text in through setBytes().
    // The catalogues are shared and constant, so a step holds pointers to them, not copies.
    undo_.push(new SnapshotCommand(this, description, std::move(before), std::move(after), mergeKey, catalogue_,
                                   std::move(nextCatalogue)));
}

namespace {

// True when the game reads the text back as it is written: a value in
// quotes, with blanks around it or longer than the game reads is read as
// something else.
bool readsBackAsWritten(const QString& text)
{
    if (text.size() > 2047)
        return false;
    if (text.isEmpty())
        return true;
    // front() and back() need a text that is not empty, hence the return above.
    const QChar first = text.front();
    const QChar last = text.back();
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    if (blank(first) || blank(last))
        return false;
    // The size check matters for a lone quote mark: it is its own first and last character, but
    // not a pair around something.
    return !(text.size() >= 2 && first == last && (first == QLatin1Char('"') || first == QLatin1Char('\'')));
}

// A single misfit in any name, file or sound is enough to have the whole catalogue read again.
bool readsBackAsWritten(const Catalogue& catalogue)
{
    for (const CatalogueCategory& category : catalogue) {
        if (!readsBackAsWritten(category.name))
            return false;
        for (const CatalogueItem& item : category.items) {
            if (!readsBackAsWritten(item.file) || !readsBackAsWritten(item.name) || !readsBackAsWritten(item.sound))
                return false;
        }
    }
    return true;
}

} // namespace

// Takes the catalogue as it should become. Callers change a copy, because the current one is
// shared with undo steps. No merge key is given, so these edits stay separate steps.
void GameDocument::pushCatalogue(const QString& description, const Catalogue& after)
{
    IniText next = text_;
    writeCatalogue(next, *catalogue_, after);
    // The catalogue written is the one the file now gives, unless a text in
    // it reads back otherwise; then the file is read again.
    pushChange(description, next, {}, readsBackAsWritten(after) ? std::make_shared<const Catalogue>(after) : nullptr);
}

// Returns the refusal, or an empty string when done. Blanks around the name are cut because the
// game would not read them back. The indexes must exist, or at() throws.
QString GameDocument::renameItem(int category, int item, const QString& name)
{
    const QString trimmed = name.trimmed();
    if (QString refusal = refusalForEdit(); !refusal.isEmpty())
        return refusal;
    if (QString refusal = nameRefusal(text_, trimmed); !refusal.isEmpty())
        return refusal;
    Catalogue after = *catalogue_;
    after.at(category).items.at(item).name = trimmed;
    pushCatalogue(tr("Rename \"%1\"").arg(trimmed), after);
    return {};
}

QString GameDocument::renameCategory(int category, const QString& name)
{
    const QString trimmed = name.trimmed();
    if (QString refusal = refusalForEdit(); !refusal.isEmpty())
        return refusal;
    if (QString refusal = nameRefusal(text_, trimmed); !refusal.isEmpty())
        return refusal;
    Catalogue after = *catalogue_;
    after.at(category).name = trimmed;
    pushCatalogue(tr("Rename category \"%1\"").arg(trimmed), after);
    return {};
}

QString GameDocument::addCategory(const QString& name)
{
    const QString trimmed = name.trimmed();
    if (QString refusal = refusalForEdit(); !refusal.isEmpty())
        return refusal;
    if (QString refusal = nameRefusal(text_, trimmed); !refusal.isEmpty())
        return refusal;
    Catalogue after = *catalogue_;
    // Added at the end, so the indexes of the existing categories stay valid.
    after.push_back({trimmed, {}});
    pushCatalogue(tr("New category \"%1\"").arg(trimmed), after);
    return {};
}

// Takes the pictures out of the catalogue only; save() removes the files. The indexes must be
// distinct and in range, as erase() does not check them.
void GameDocument::deleteItems(int category, std::vector<int> items)
{
    if (!refusalForEdit().isEmpty() || items.empty())
        return;
    // Sorting through reverse iterators gives the highest index first. For 1 and 3, erasing 3
    // leaves 1 where it was; the other way round, 3 would have become 2.
    std::sort(items.rbegin(), items.rend());
    Catalogue after = *catalogue_;
    auto& list = after.at(category).items;
    for (const int item : items)
        list.erase(list.begin() + item);
    pushCatalogue(QCoreApplication::translate("editor", "Delete %n picture(s)", "", int(items.size())), after);
}

void GameDocument::deleteCategory(int category)
{
    if (!refusalForEdit().isEmpty())
        return;
    Catalogue after = *catalogue_;
    const QString title = categoryTitle(category);
    // Erases without a check, so the index must exist. Later categories move down by one.
    after.erase(after.begin() + category);
    pushCatalogue(tr("Delete category \"%1\"").arg(title), after);
}

// `row` counts in the target as it is before the move. Moving A and C from A B C D to row 3 of the
// same category: erasing C makes the row 2, erasing A makes it 1, and the result is B A C D, both
// still in front of D.
void GameDocument::moveItems(int fromCategory, std::vector<int> items, int toCategory, int row)
{
    if (!refusalForEdit().isEmpty() || items.empty())
        return;
    // Ascending order keeps the pictures in the order they had, and lets the loop below erase from
    // the back.
    std::sort(items.begin(), items.end());
    Catalogue after = *catalogue_;
    auto& source = after.at(fromCategory).items;
    std::vector<CatalogueItem> moving;
    // Copied out before anything is erased, while the indexes still fit.
    for (const int item : items)
        moving.push_back(source.at(item));
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        source.erase(source.begin() + *item);
        // Rows after the removed ones close up.
        if (fromCategory == toCategory && row > *item)
            --row;
    }
    auto& target = after.at(toCategory).items;
    // A negative row, or one past the end, means the end. The size is taken after the removal,
    // which matters within one category.
    if (row < 0 || row > int(target.size()))
        row = int(target.size());
    target.insert(target.begin() + row, moving.begin(), moving.end());
    pushCatalogue(QCoreApplication::translate("editor", "Move %n picture(s)", "", int(items.size())), after);
}

QString GameDocument::setValue(const QString& section, const QString& key, const QString& value,
                               const QString& description)
{
    if (QString refusal = refusalForEdit(); !refusal.isEmpty())
        return refusal;
    if (QString refusal = nameRefusal(text_, value); !refusal.isEmpty())
        return refusal;
    IniText next = text_;
    next.setValue(section, key, value);
    // Only the catalogue's own sections and its count change what it holds.
    const bool aboutCatalogue = section.startsWith(rules::keys::kCategory, Qt::CaseInsensitive) ||
        key.compare(rules::keys::kCategoryCount, Qt::CaseInsensitive) == 0;
    // The key in lower case is what lets repeated edits of one value merge: "Main" and
    // "BackGroundPicture" give "main/backgroundpicture", however they are capitalised. Other
    // values pass the current catalogue on, which saves reading it again.
    pushChange(description.isEmpty() ? tr("Change %1").arg(key) : description, next,
               (section + QLatin1Char('/') + key).toLower(), aboutCatalogue ? nullptr : catalogue_);
    return {};
}

void GameDocument::importPictures(const QStringList& files, int category, int row)
{
    importBatches(planImport(files, category, row, catalogue_->empty()));
}

QString GameDocument::placeText(const QString& item, const QString& category)
{
    return category.isEmpty() ? tr("\"%1\"").arg(item) : tr("\"%1\" in \"%2\"").arg(item, category);
}

// Must go through the catalogue in the same order as catalogueFiles(): an index into those files
// is used to look up the place here.
QStringList GameDocument::knownPlaces() const
{
    QStringList places;
    for (int c = 0; c < int(catalogue_->size()); ++c) {
        for (const CatalogueItem& item : (*catalogue_)[c].items)
            places << placeText(item.name, categoryTitle(c));
    }
    return places;
}

QStringList GameDocument::catalogueFiles() const
{
    QStringList files;
    for (const CatalogueCategory& category : *catalogue_) {
        for (const CatalogueItem& item : category.items)
            files << resolvedPath(item.file);
    }
    return files;
}

// Gathers on the document's thread all that the worker needs, lets it make the pictures, and edits
// the catalogue back on the document's thread. When refused, or with no batches, it returns
// without either signal.
void GameDocument::importBatches(std::vector<ImportBatch> batches)
{
    if (!refusalForEdit().isEmpty() || batches.empty())
        return;
    int files = 0;
    for (ImportBatch& batch : batches) {
        files += int(batch.files.size());
        // Pictures go into the category chosen now, even if categories move
        // meanwhile: it is found again as it was, or by its name.
        if (batch.categoryName.isEmpty() && batch.category >= 0 && batch.category < int(catalogue_->size())) {
            // The whole category is copied, pictures included, so that batchCategory() can
            // recognise it by its content once its index has changed.
            batch.chosen = (*catalogue_)[batch.category];
            batch.categoryName = (*catalogue_)[batch.category].name;
        }
        // This name does not go through nameRefusal() as a typed one does, so it is made to fit
        // the file and its encoding here.
        batch.categoryName = build_catalogue::nameFitForIni(batch.categoryName, text_.isUtf8());
    }
    // Sent before the worker starts, so it comes ahead of the matching importFinished().
    emit importStarted(files);
    const QString folder = this->folder();
    const bool utf8 = text_.isUtf8();
    build_catalogue::TileShape shape {fitWholePictures_ ? build_catalogue::Squaring::Fitted
                                                        : build_catalogue::Squaring::Cropped};
    // Only fitted pictures get padding. Without a background the path is empty, and the padding
    // keeps its default.
    const QString background = fitWholePictures_
        ? resolvedPath(text_.value(QStringLiteral("Main"), QStringLiteral("BackGroundPicture")).value_or(QString()))
        : QString();
    // Taken as copies, since the user can go on editing while the worker runs.
    const QStringList known = catalogueFiles();
    QStringList places = knownPlaces();
    importPool_.start([this, batches = std::move(batches), folder, utf8, shape, background, known, places]() mutable {
        if (!background.isEmpty())
            shape.padding = build_catalogue::averageColour(background);
        std::vector<ImportResult> results;
        QStringList created;
        QStringList problems;
        for (std::size_t b = 0; b < batches.size(); ++b) {
            // Qualified because the member function of the same name would hide the free one.
            results.push_back(editor::importPictures(batches[b].files, folder, utf8, shape));
            created << results.back().createdFiles;
            problems << results.back().problems;
            for (const CatalogueItem& item : results.back().items)
                places << placeText(item.name, batches[b].categoryName);
        }
        // One photo added twice is most often a slip: say so, and leave it to the user.
        const std::vector<int> same = sameContentAs(known, created);
        // The result has an entry per created file: below 0 for no match, otherwise an index into
        // the known files followed by the created ones. With 10 known files, a 4 at position 2
        // means that place 12 shows the same photo as place 4. This relies on items and created
        // files coming in the same order.
        for (std::size_t i = 0; i < same.size(); ++i) {
            if (same[i] < 0)
                continue;
            problems << tr("%1 is the same photo as %2: it is in the game twice now.")
                            .arg(places.value(int(known.size() + i)), places.value(same[i]));
        }
        // The pool is waited for before this object goes, so `this` outlives the call.
        QMetaObject::invokeMethod(
            this,
            [this, batches, results = std::move(results), created, problems, folder] {
                // Remembered so that save() can remove them if the import was undone, and close()
                // if it was not saved.
                createdPictures_ << created;
                int added = 0;
                // Copied now and not when the import began, so edits made meanwhile are kept.
                Catalogue after = *catalogue_;
                // The user may have opened another folder meanwhile.
                if (folder == this->folder()) {
                    for (std::size_t b = 0; b < batches.size(); ++b) {
                        // A batch that gave no pictures must not leave a new, empty category
                        // behind.
                        if (results[b].items.empty())
                            continue;
                        // May append a category to `after`, so the reference is taken only once
                        // the index is known, and afresh for each batch.
                        auto& items = after.at(batchCategory(after, batches[b])).items;
                        const int row = batches[b].row;
                        // The category may have become shorter meanwhile; a row past its end then
                        // means the end, as a negative one does.
                        const int at = row < 0 || row > int(items.size()) ? int(items.size()) : row;
                        items.insert(items.begin() + at, results[b].items.begin(), results[b].items.end());
                        added += int(results[b].items.size());
                    }
                    pushCatalogue(QCoreApplication::translate("editor", "Add %n picture(s)", "", added), after);
                }
                // Sent even when the folder has changed, with 0 added, so that whoever saw
                // importStarted() also sees the end.
                emit importFinished(added, problems);
            },
            Qt::QueuedConnection);
    });
}

// Finds where a batch goes, trying the surest sign first: the same content at the same index, the
// same content elsewhere, the name, then the index alone. If index 0 is deleted while importing
// into an untouched category 2, it is found at 1.
int GameDocument::batchCategory(Catalogue& catalogue, const ImportBatch& batch) const
{
    const int count = int(catalogue.size());
    if (batch.chosen) {
        // The old index goes first so that, of two equal categories, the chosen one is taken.
        if (batch.category < count && catalogue[batch.category] == *batch.chosen)
            return batch.category;
        for (int c = 0; c < count; ++c) {
            if (catalogue[c] == *batch.chosen)
                return c;
        }
    }
    if (!batch.categoryName.isEmpty()) {
        for (int c = 0; c < count; ++c) {
            if (catalogue[c].name.compare(batch.categoryName, Qt::CaseInsensitive) == 0)
                return c;
        }
    }
    // A category without a name that changed meanwhile, or none at all.
    if (batch.categoryName.isEmpty() && batch.chosen && batch.category < count)
        return batch.category;
    // The count from before the append is the index of the new category.
    catalogue.push_back({batch.categoryName.isEmpty() ? tr("Pictures") : batch.categoryName, {}});
    return count;
}

// Waiting for the worker is not enough, because its result is still a queued call. Sending the
// posted events runs that call now, before the caller changes file_ or goes away.
void GameDocument::waitForImports()
{
    importPool_.waitForDone();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

// Takes every value in the file as a path, whatever its key. A value such as 5 only adds a path
// that matches no picture, while no named picture is missed and taken for unused.
QSet<QString> GameDocument::namedFiles(const IniText& text) const
{
    QSet<QString> named;
    const auto ini = platform::ini::Document::parse(text.bytes());
    for (const auto& section : ini.sections()) {
        for (const auto& entry : section.entries)
            named.insert(resolvedPath(entry.value));
    }
    return named;
}

// Brings back pictures that a save removed once an undo or redo names them again. A file already
// there is not overwritten, and the entries stay for further undos.
void GameDocument::restoreNamedPictures()
{
    if (removedPictures_.isEmpty())
        return;
    const QSet<QString> named = namedFiles(text_);
    for (auto removed = removedPictures_.begin(); removed != removedPictures_.end(); ++removed) {
        if (!named.contains(removed.key()) || QFileInfo::exists(removed.key()))
            continue;
        file_->guard().writeFile(removed.key(), removed.value());
    }
}

QStringList GameDocument::removeUnnamedPictures(const IniText& previous)
{
    QStringList leftAlone;
    // Only pictures inside the folder's Pictures/ are the editor's to remove.
    const QString pictures = QDir(folder()).filePath(QStringLiteral("Pictures")) + QLatin1Char('/');
    // The text has just been written, so a path missing from this set is named nowhere in the
    // saved game.
    const QSet<QString> named = namedFiles(text_);
    // Those named at the last save, and those made since (an added picture or
    // a skin look whose edit was undone).
    QSet<QString> candidates = namedFiles(previous);
    for (const QString& path : std::as_const(createdPictures_))
        candidates.insert(path);
    // The prefix ends in a slash, so a neighbour such as "Pictures2/a.png" does not count as
    // inside.
    for (const QString& path : std::as_const(candidates)) {
        // Only a picture that really lies in the folder goes; one reached
        // through a link to somewhere else is left where it is.
        if (named.contains(path) || !path.startsWith(pictures) || !QFileInfo(path).exists())
            continue;
        if (QString refused = file_->guard().refusal(path); !refused.isEmpty()) {
            leftAlone << refused;
            continue;
        }
        // Read before it is removed, since these bytes are all that undo has to restore it from. A
        // picture that cannot be read stays on disk.
        platform::FileRead kept = platform::readRegularFile(path, platform::kLargestPhotoBytes);
        if (!kept.ok())
            continue;
        if (QString failure = file_->guard().removeFile(path); failure.isEmpty())
            removedPictures_.insert(path, std::move(kept.bytes));
        else
            leftAlone << failure;
    }
    return leftAlone;
}

// Fills `error` only for Failed. After ChangedOnDisk nothing is saved, and the caller may call
// again with `overwrite` set.
GameDocument::SaveResult GameDocument::save(bool overwrite, QString* error)
{
    if (QString refusal = refusalForEdit(); !refusal.isEmpty()) {
        *error = refusal;
        return SaveResult::Failed;
    }
    const GameIniFile::WriteResult written =
        file_->write(text_.bytes(), overwrite ? GameIniFile::Conflict::Overwrite : GameIniFile::Conflict::Refuse);
    if (written.changedOnDisk)
        return SaveResult::ChangedOnDisk;
    if (!written.written()) {
        *error = written.failure;
        return SaveResult::Failed;
    }
    // Runs only after the write succeeded, as the old file on disk may still name these pictures,
    // and before saved_ is replaced, as it needs the previous text.
    leftAlone_ = removeUnnamedPictures(saved_);
    saved_ = text_;
    undo_.setClean();
    // A later change from outside is then reported again.
    toldChangedOnDisk_ = false;
    return SaveResult::Saved;
}

void GameDocument::adoptPicture(const QString& path)
{
    // Cleaned so that it matches the paths namedFiles() gives.
    createdPictures_ << QDir::cleanPath(path);
}

void GameDocument::discardUnsavedPictures()
{
    if (!file_)
        return;
    // Measured against the saved text and not the current one: a picture named only by unsaved
    // edits goes, one that the file on disk names stays.
    const QSet<QString> named = namedFiles(saved_);
    for (const QString& path : std::as_const(createdPictures_)) {
        if (!named.contains(path))
            file_->guard().removeFile(path);
    }
    createdPictures_.clear();
}

} // namespace editor
