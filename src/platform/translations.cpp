#include "platform/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace platform {
namespace {

// The compiled translations are built into the program, so they cost no file
// look-ups at start-up and cannot go missing from an installation.
const QString kOwnFolder = QStringLiteral(":/i18n");
const QString kOwnName = QStringLiteral("picture-games");

} // namespace

Translations::Translations(const QLocale& locale)
{
    // QTranslator tries every language the locale lists (LANGUAGE, then
    // LC_ALL, LC_MESSAGES or LANG), most specific first.
    if (!own_.load(locale, kOwnName, QStringLiteral("_"), kOwnFolder))
        (void)own_.load(kOwnName + QStringLiteral("_en"), kOwnFolder);
    QCoreApplication::installTranslator(&own_);

    // Qt's own texts only in the language the program speaks, so that an
    // English program does not get, say, German buttons.
    const QLocale spoken(own_.language());
    if (spoken.language() != QLocale::English &&
        qt_.load(spoken, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
}

} // namespace platform
