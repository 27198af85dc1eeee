#pragma once

#include <QWidget>
#include <vector>

class QToolButton;

namespace editor {

class GameDocument;
class ThumbnailLoader;

// The background and the thirty button looks (normal, hovered, pressed for
// each of the ten buttons) as a sheet of thumbnails. Clicking one replaces
// that picture with a file.
class SkinSheet : public QWidget {
    Q_OBJECT
public:
    SkinSheet(GameDocument* document, ThumbnailLoader* thumbnails, QWidget* parent = nullptr);

    // The keys of [Main] shown, in sheet order: the background, then each
    // button's normal, hovered and pressed look.
    static QStringList keys();
    // Stores `file` in the folder and names it in `key` (one undoable edit).
    // Returns why not, or an empty text.
    QString replace(const QString& key, const QString& file);

signals:
    void refused(const QString& reason);

private:
    struct Cell {
        QString key;
        QToolButton* button = nullptr;
        QString written; // the path as Game.ini names it
        QString path; // the file it resolves to
    };
    void load();
    void thumbnailReady(const QString& path);
    void showThumbnail(Cell& cell);
    void choose(const QString& key);

    GameDocument* document_;
    ThumbnailLoader* thumbnails_;
    std::vector<Cell> cells_;
};

} // namespace editor
