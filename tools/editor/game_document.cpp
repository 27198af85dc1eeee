#include "game_document.h"

#include "picture_import.h"
#include "platform/ini_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUndoCommand>
#include <algorithm>

namespace editor {

// The whole file before and after one edit.
class SnapshotCommand : public QUndoCommand {
public:
    SnapshotCommand(GameDocument* document, const QString& text, QByteArray before, QByteArray after)
        : QUndoCommand(text)
        , document_(document)
        , before_(std::move(before))
        , after_(std::move(after))
    {
    }
    void redo() override { document_->setBytes(after_); }
    void undo() override { document_->setBytes(before_); }

private:
    GameDocument* document_;
    QByteArray before_;
    QByteArray after_;
};

GameDocument::GameDocument(QObject* parent)
    : QObject(parent)
{
    importPool_.setMaxThreadCount(1);
}

GameDocument::~GameDocument() { waitForImports(); }

QString GameDocument::open(const QString& folder)
{
    auto file = std::make_unique<GameIniFile>(folder);
    QByteArray bytes;
    if (const QString failure = file->read(&bytes); !failure.isEmpty()) return failure;
    waitForImports();
    file_ = std::move(file);
    readOnlyReason_ = file_->writeRefusal();
    undo_.clear();
    removedPictures_.clear();
    createdPictures_.clear();
    saved_ = IniText(bytes);
    setBytes(bytes);
    return {};
}

QString GameDocument::resolvedPath(const QString& written) const
{
    const QString path = QString(written).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.isEmpty()) return {};
    return QDir::cleanPath(QDir(folder()).absoluteFilePath(path));
}

QString GameDocument::categoryTitle(int category) const
{
    const QString name = catalogue_.at(category).name;
    return name.isEmpty() ? tr("Category %1").arg(category + 1) : name;
}

void GameDocument::setBytes(const QByteArray& bytes)
{
    text_ = IniText(bytes);
    catalogue_ = readCatalogue(text_);
    restoreNamedPictures();
    emit changed();
}

QString GameDocument::refusalForEdit() const
{
    if (!file_) return tr("No folder is open.");
    if (isReadOnly()) return tr("This folder cannot be changed: %1").arg(readOnlyReason_);
    return {};
}

void GameDocument::pushChange(const QString& description, const IniText& next)
{
    if (next.bytes() == text_.bytes()) return;
    undo_.push(new SnapshotCommand(this, description, text_.bytes(), next.bytes()));
}

void GameDocument::pushCatalogue(const QString& description, const Catalogue& after)
{
    IniText next = text_;
    writeCatalogue(next, catalogue_, after);
    pushChange(description, next);
}

QString GameDocument::renameItem(int category, int item, const QString& name)
{
    const QString trimmed = name.trimmed();
    if (QString refusal = refusalForEdit(); !refusal.isEmpty()) return refusal;
    if (QString refusal = nameRefusal(text_, trimmed); !refusal.isEmpty()) return refusal;
    Catalogue after = catalogue_;
    after.at(category).items.at(item).name = trimmed;
    pushCatalogue(tr("Rename \"%1\"").arg(trimmed), after);
    return {};
}

QString GameDocument::renameCategory(int category, const QString& name)
{
    const QString trimmed = name.trimmed();
    if (QString refusal = refusalForEdit(); !refusal.isEmpty()) return refusal;
    if (QString refusal = nameRefusal(text_, trimmed); !refusal.isEmpty()) return refusal;
    Catalogue after = catalogue_;
    after.at(category).name = trimmed;
    pushCatalogue(tr("Rename category \"%1\"").arg(trimmed), after);
    return {};
}

QString GameDocument::addCategory(const QString& name)
{
    const QString trimmed = name.trimmed();
    if (QString refusal = refusalForEdit(); !refusal.isEmpty()) return refusal;
    if (QString refusal = nameRefusal(text_, trimmed); !refusal.isEmpty()) return refusal;
    Catalogue after = catalogue_;
    after.push_back({trimmed, {}});
    pushCatalogue(tr("New category \"%1\"").arg(trimmed), after);
    return {};
}

void GameDocument::deleteItems(int category, std::vector<int> items)
{
    if (!refusalForEdit().isEmpty() || items.empty()) return;
    std::sort(items.rbegin(), items.rend());
    Catalogue after = catalogue_;
    auto& list = after.at(category).items;
    for (const int item : items) list.erase(list.begin() + item);
    pushCatalogue(QCoreApplication::translate("editor", "Delete %n picture(s)", "", int(items.size())), after);
}

void GameDocument::deleteCategory(int category)
{
    if (!refusalForEdit().isEmpty()) return;
    Catalogue after = catalogue_;
    const QString title = categoryTitle(category);
    after.erase(after.begin() + category);
    pushCatalogue(tr("Delete category \"%1\"").arg(title), after);
}

void GameDocument::moveItems(int fromCategory, std::vector<int> items, int toCategory, int row)
{
    if (!refusalForEdit().isEmpty() || items.empty()) return;
    std::sort(items.begin(), items.end());
    Catalogue after = catalogue_;
    auto& source = after.at(fromCategory).items;
    std::vector<CatalogueItem> moving;
    for (const int item : items) moving.push_back(source.at(item));
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        source.erase(source.begin() + *item);
        // Rows after the removed ones close up.
        if (fromCategory == toCategory && row > *item) --row;
    }
    auto& target = after.at(toCategory).items;
    if (row < 0 || row > int(target.size())) row = int(target.size());
    target.insert(target.begin() + row, moving.begin(), moving.end());
    pushCatalogue(QCoreApplication::translate("editor", "Move %n picture(s)", "", int(items.size())), after);
}

QString GameDocument::setValue(const QString& section, const QString& key, const QString& value)
{
    if (QString refusal = refusalForEdit(); !refusal.isEmpty()) return refusal;
    if (QString refusal = nameRefusal(text_, value); !refusal.isEmpty()) return refusal;
    IniText next = text_;
    next.setValue(section, key, value);
    pushChange(tr("Change %1").arg(key), next);
    return {};
}

void GameDocument::importPictures(const QStringList& files, int category, int row)
{
    if (!refusalForEdit().isEmpty() || files.isEmpty()) return;
    emit importStarted(int(files.size()));
    const QString folder = this->folder();
    const bool utf8 = text_.isUtf8();
    importPool_.start([this, files, folder, utf8, category, row] {
        ImportResult result = editor::importPictures(files, folder, utf8);
        // The pool is waited for before this object goes, so `this` outlives the call.
        QMetaObject::invokeMethod(this, [this, result = std::move(result), category, row, folder] {
            createdPictures_ << result.createdFiles;
            // The user may have deleted the category or opened another folder meanwhile.
            if (!result.items.empty() && folder == this->folder()) {
                Catalogue after = catalogue_;
                if (after.empty()) after.push_back({tr("Pictures"), {}});
                auto& items = after.at(std::clamp(category, 0, int(after.size()) - 1)).items;
                const int at = row < 0 || row > int(items.size()) ? int(items.size()) : row;
                items.insert(items.begin() + at, result.items.begin(), result.items.end());
                pushCatalogue(QCoreApplication::translate("editor", "Add %n picture(s)", "", int(result.items.size())),
                              after);
            }
            emit importFinished(int(result.items.size()), result.problems);
        }, Qt::QueuedConnection);
    });
}

void GameDocument::waitForImports()
{
    importPool_.waitForDone();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

QSet<QString> GameDocument::namedFiles(const IniText& text) const
{
    QSet<QString> named;
    const auto ini = platform::ini::Document::parse(text.bytes());
    for (const auto& section : ini.sections()) {
        for (const auto& entry : section.entries) named.insert(resolvedPath(entry.value));
    }
    return named;
}

void GameDocument::restoreNamedPictures()
{
    if (removedPictures_.isEmpty()) return;
    const QSet<QString> named = namedFiles(text_);
    for (auto removed = removedPictures_.begin(); removed != removedPictures_.end(); ++removed) {
        if (!named.contains(removed.key()) || QFileInfo::exists(removed.key())) continue;
        QFile file(removed.key());
        if (file.open(QIODevice::WriteOnly)) file.write(removed.value());
    }
}

void GameDocument::removeUnnamedPictures(const IniText& previous)
{
    // Only pictures inside the folder's Pictures/ are the editor's to remove.
    const QString pictures = QDir(folder()).filePath(QStringLiteral("Pictures")) + QLatin1Char('/');
    const QSet<QString> named = namedFiles(text_);
    for (const QString& path : namedFiles(previous)) {
        if (named.contains(path) || !path.startsWith(pictures) || !QFileInfo(path).isFile()) continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) continue;
        removedPictures_.insert(path, file.readAll());
        file.close();
        file.remove();
    }
}

GameDocument::SaveResult GameDocument::save(bool overwrite, QString* error)
{
    if (QString refusal = refusalForEdit(); !refusal.isEmpty()) {
        *error = refusal;
        return SaveResult::Failed;
    }
    const GameIniFile::WriteResult written =
        file_->write(text_.bytes(), overwrite ? GameIniFile::Conflict::Overwrite : GameIniFile::Conflict::Refuse);
    if (written.changedOnDisk) return SaveResult::ChangedOnDisk;
    if (!written.written()) {
        *error = written.failure;
        return SaveResult::Failed;
    }
    removeUnnamedPictures(saved_);
    saved_ = text_;
    undo_.setClean();
    return SaveResult::Saved;
}

void GameDocument::discardUnsavedPictures()
{
    const QSet<QString> named = namedFiles(saved_);
    for (const QString& path : std::as_const(createdPictures_)) {
        if (!named.contains(path)) QFile::remove(path);
    }
    createdPictures_.clear();
}

} // namespace editor
