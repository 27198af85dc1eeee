#pragma once

#include <QLocale>
#include <QTranslator>

namespace platform {

// The program's own texts (messages, reports, help) in the user's language.
// Texts that come from Game.ini are the skin's and are never translated.
// While an object lives, its translations are installed in the application (a
// QTranslator removes itself when destroyed): the program's own for the
// locale's language, English when there is none for it (English needs one
// too, for its plural forms), and Qt's own texts (the buttons of a message
// box, file errors) in the same language when Qt's translations are installed.
class Translations {
public:
    explicit Translations(const QLocale& locale = QLocale::system());
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

private:
    QTranslator own_;
    QTranslator qt_;
};

} // namespace platform
