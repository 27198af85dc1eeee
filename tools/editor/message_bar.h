#pragma once

#include <QLabel>
#include <QTimer>

namespace editor {

// A coloured line above the pictures for what the user must not miss (a name
// refused, pictures left out, a folder opened read-only), without a dialog to
// click away. It hides itself after a while unless it is lasting.
class MessageBar : public QLabel {
    Q_OBJECT
public:
    explicit MessageBar(QWidget* parent = nullptr);
    void showProblem(const QString& text, bool lasting = false);
    // A lasting message with one action to take, e.g. "Reload".
    void showOffer(const QString& text, const QString& action);

signals:
    void offerTaken();

private:
    QTimer hide_;
};

} // namespace editor
