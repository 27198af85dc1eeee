#pragma once

#include "catalogue.h"
#include "game_ini_file.h"
#include "catalogue/ini_text.h"
#include "import_plan.h"

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QThreadPool>
#include <QUndoStack>
#include <memory>

namespace editor {

// One open game folder: its Game.ini text, the catalogue read from it, and
// every edit as an undoable command. A command keeps the file's bytes before
// and after it, so undo and redo are exact inverses whatever the edit.
// Pictures added are written into the folder at once (the grid shows them);
// pictures no longer named are removed from the folder only when saving, and
// come back if an undo names them again. Pictures added and never saved are
// removed when the folder is closed.
class GameDocument : public QObject {
    Q_OBJECT
public:
    explicit GameDocument(QObject* parent = nullptr);
    ~GameDocument() override;

    // Opens a folder (a folder without Game.ini opens empty). Returns why it
    // cannot be read, or an empty text. A folder that cannot be written opens
    // read-only, with readOnlyReason() saying why.
    QString open(const QString& folder);
    // Leaves the folder: nothing is open afterwards. Pictures added and never
    // saved are removed.
    void close();
    QString folder() const { return file_ ? file_->folder() : QString(); }
    QString iniPath() const { return file_ ? file_->path() : QString(); }
    bool isReadOnly() const { return !readOnlyReason_.isEmpty(); }
    QString readOnlyReason() const { return readOnlyReason_; }
    // Why no edit can be made now (no folder open, a read-only folder), or
    // an empty text.
    QString refusalForEdit() const;
    // The gate of every write into the open folder; nullptr when none is open.
    const platform::FolderGuard* folderGuard() const { return file_ ? &file_->guard() : nullptr; }

    const IniText& text() const { return text_; }
    const Catalogue& catalogue() const { return *catalogue_; }
    QUndoStack* undoStack() { return &undo_; }
    // The file a picture path of Game.ini names, resolved as the game started
    // on this folder resolves it.
    QString resolvedPath(const QString& written) const;
    QString categoryTitle(int category) const; // its name, or "Category N"

    // Edits. Those that can be refused return why (a read-only folder, a name
    // the file cannot hold); an empty text means done.
    QString renameItem(int category, int item, const QString& name);
    QString renameCategory(int category, const QString& name);
    QString addCategory(const QString& name);
    void deleteItems(int category, std::vector<int> items);
    void deleteCategory(int category);
    // Moves items (of one category) to `row` of `toCategory`, before the item
    // that was there; row -1 appends.
    void moveItems(int fromCategory, std::vector<int> items, int toCategory, int row);
    // `description` names the change for the undo menu ("Change the
    // description of ..."); one field changed again and again in a row is one
    // undo step.
    QString setValue(const QString& section, const QString& key, const QString& value, const QString& description = {});
    // A picture's recorded name (sound_edits.cpp): the file is copied under
    // Sounds/ with a Latin name; one over the limits or not playable is refused.
    QString setItemSound(int category, int item, const QString& soundFile);
    QString removeItemSound(int category, int item);
    // [Main] RightSound or WrongSound: the file is copied under Sounds/ as
    // for a picture; an empty file removes the sound.
    QString setAnswerSound(const QString& key, const QString& soundFile);

    // Converts and stores the files in the background, then adds them to
    // `category` at `row` (-1 appends) as one undoable edit. Folders among
    // them become categories named after them (see planImport).
    void importPictures(const QStringList& files, int category, int row);
    // Imported photos are made square by cutting their middle out, or, when
    // fitted, kept whole and padded with the background picture's colour.
    void setFitWholePictures(bool fit) { fitWholePictures_ = fit; }
    void importBatches(std::vector<ImportBatch> batches);
    // Waits for imports under way (tests, closing).
    void waitForImports();

    enum class SaveResult { Saved, ChangedOnDisk, Failed };
    // ChangedOnDisk, writing nothing, when someone else changed Game.ini since
    // it was read and `overwrite` is false.
    SaveResult save(bool overwrite, QString* error);
    // What the last save left alone and why, in plain words: pictures no
    // longer named that lie outside the folder (reached through a link) stay
    // where they are.
    const QStringList& leftAloneAtSave() const { return leftAlone_; }
    // Removes pictures added since the last save that Game.ini does not name.
    void discardUnsavedPictures();
    // A picture written into the folder for an edit about to be made: it
    // leaves the folder like an added picture when no key names it.
    void adoptPicture(const QString& path);

signals:
    void changed(); // the text, and so the catalogue, changed
    void importStarted(int files);
    void importFinished(int added, const QStringList& problems);
    // Another program changed Game.ini since it was read or saved here.
    void changedOnDisk();

private:
    friend class SnapshotCommand;
    using SharedCatalogue = std::shared_ptr<const Catalogue>;
    // The text and the catalogue read from it; a catalogue an edit already
    // knows is taken as it is, so an edit never reads the whole file again.
    void setBytes(const QByteArray& bytes, SharedCatalogue catalogue = nullptr);
    // Pushes the change from the current text to `next` as one command.
    // `nextCatalogue` is the catalogue of `next` when the edit knows it, or
    // nullptr to read it from `next`.
    void pushChange(const QString& description, const IniText& next, const QString& mergeKey = {},
                    SharedCatalogue nextCatalogue = nullptr);
    void pushCatalogue(const QString& description, const Catalogue& after);
    QSet<QString> namedFiles(const IniText& text) const;
    QStringList catalogueFiles() const;
    QStringList knownPlaces() const; // "item in category" for each of catalogueFiles()
    static QString placeText(const QString& item, const QString& category);
    // The index of the category a batch goes into in `catalogue`, made when missing.
    int batchCategory(Catalogue& catalogue, const ImportBatch& batch) const;
    void restoreNamedPictures();
    void watch();
    void folderChanged();
    // Returns why pictures were left where they are.
    QStringList removeUnnamedPictures(const IniText& previous);

    std::unique_ptr<GameIniFile> file_;
    QString readOnlyReason_;
    IniText text_;
    IniText saved_;
    SharedCatalogue catalogue_ = std::make_shared<const Catalogue>();
    QUndoStack undo_;
    QThreadPool importPool_;
    bool fitWholePictures_ = false;
    QHash<QString, QByteArray> removedPictures_; // removed at a save, kept for undo
    QStringList createdPictures_;
    QFileSystemWatcher watcher_; // the folder, where Game.ini may be replaced by a rename
    bool toldChangedOnDisk_ = false;
    QStringList leftAlone_;
};

} // namespace editor
