#pragma once

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace editor {

// Names and places a new game folder in one step: the game's name becomes the
// folder's name inside a chosen place (the home folder at first). For a game
// made from photos it also asks for the folder of photos, and takes its name
// as the game's until the user types another.
class NewGameDialog : public QDialog {
    Q_OBJECT
public:
    enum class Kind { Empty, FromPhotos };
    NewGameDialog(Kind kind, QWidget* parent = nullptr);

    // The folder to make (place/name) and, for a game from photos, the photos.
    QString folder() const;
    QString photos() const { return photos_; }

    void setPhotos(const QString& folder);
    void setPlace(const QString& folder);
    QLineEdit* nameField() const { return name_; }
    // Why the folder cannot be made as given, or an empty text.
    QString refusal() const;

private:
    void choosePhotos();
    void choosePlace();
    void update();
    void suggestName(const QString& base);
    // Why the folder of this name cannot be made in the place chosen.
    QString nameRefusal() const;

    Kind kind_;
    QString photos_;
    QString place_;
    bool nameTyped_ = false;
    QString suggested_; // the name the suggestion was made of
    QLineEdit* name_;
    QLabel* photosShown_ = nullptr;
    QLabel* placeShown_;
    QLabel* result_;
    QDialogButtonBox* buttons_;
};

} // namespace editor
