#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace editor {

// Where the adults' view reads the journal: on this computer, where the game
// keeps it, or on a PostgreSQL server shared by a centre's computers. No
// password is asked for or kept: it comes from ~/.pgpass.
class JournalPlaceDialog : public QDialog {
    Q_OBJECT
public:
    // `localFile`: the game's own journal on this computer; `server`: the
    // server chosen now, empty for none.
    JournalPlaceDialog(const QString& localFile, const QString& server, QWidget* parent = nullptr);

    // The server chosen, or empty for the journal on this computer.
    QString server() const;

    void accept() override;

private:
    QRadioButton* local_;
    QRadioButton* onServer_;
    QLineEdit* address_;
    QLabel* problem_;
};

} // namespace editor
