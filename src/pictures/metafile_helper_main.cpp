// picture-games-metafile: draws one WMF or EMF metafile for the picture
// games, in a process of its own, so that whatever the metafile libraries
// run into ends here and not in the game.
//
//   picture-games-metafile wmf|emf WIDTH HEIGHT < metafile > answer
//
// WIDTH and HEIGHT are the size it is shown at (0 0: its own size). The
// answer is the drawing as raw pixels or the reason it cannot be drawn (see
// platform/pictures/metafile_helper.h). Exit status 1 when the library
// refused the file without a reason.

#include "platform/pictures/metafile_answer.h"
#include "platform/pictures/picture_limits.h"
#include "platform/translations.h"

#include <QFile>
#include <QGuiApplication>
#include <cstdio>

using namespace platform::pictures;

int main(int argc, char** argv)
{
    // It draws into pixels only; no display is needed or touched.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const platform::Translations translations;
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() != 3 || (arguments[0] != QLatin1String("wmf") && arguments[0] != QLatin1String("emf"))) {
        std::fputs("usage: picture-games-metafile wmf|emf WIDTH HEIGHT < metafile\n", stderr);
        return 2;
    }
    const QSize shownSize(arguments[1].toInt(), arguments[2].toInt());

    QFile input;
    QFile output;
    if (!input.open(stdin, QIODevice::ReadOnly) || !output.open(stdout, QIODevice::WriteOnly))
        return 1;
    // A pipe gives its bytes in pieces: read until the game closes it.
    QByteArray bytes;
    while (bytes.size() < kMaxPictureFileBytes) {
        const QByteArray piece = input.read(kMaxPictureFileBytes - bytes.size());
        if (piece.isEmpty())
            break;
        bytes += piece;
    }

    QByteArray answer;
    try {
        answer = answerMetafile(arguments[0] == QLatin1String("wmf") ? MetafileKind::Wmf : MetafileKind::Emf, bytes,
                                shownSize);
    } catch (...) {
        return 1;
    }
    if (answer.isEmpty())
        return 1;
    if (output.write(answer) != answer.size() || !output.flush())
        return 1;
    return 0;
}
