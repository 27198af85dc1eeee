// picture-games-journal list | export --csv [--child NAME] |
//                       export --child NAME FILE | import FILE
//
// The results journal for scripts. Exit status: 0 done, 1 not (the reason on
// standard error).

#include "journal_command.h"

#include "platform/translations.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("picture-games-journal"));
    const platform::Translations translations;
    return journal_command::run(application.arguments().mid(1), stdout, stderr);
}
