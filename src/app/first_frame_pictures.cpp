#include "app/first_frame_pictures.h"

#include "app/menu_looks.h"
#include "platform/ini_file.h"
#include "platform/picture.h"

#include <QSize>

namespace {

// The game's window on the commonest desktop, 1920x1080 less the margins the
// window leaves. On another desktop the background may be decoded again at
// its real size, as it would have been without this guess.
constexpr QSize kLikelyWindowSize(1870, 1010);

} // namespace

QStringList firstFramePictures(const QString& iniPath)
{
    const std::optional<platform::ini::Document> document = platform::ini::Document::readOnTheSide(iniPath);
    if (!document)
        return {};
    const QString main = QStringLiteral("Main");
    QStringList files{document->value(main, QStringLiteral("BackGroundPicture")).value_or(QString())};
    for (const MenuLook& look : kMenuLooks)
        files << document->value(main, QString::fromLatin1(look.key)).value_or(QString());
    return files;
}

void decodeFirstFrameBeforeWindow(const QString& iniPath)
{
    platform::decodeBeforeWindow(firstFramePictures(iniPath), kLikelyWindowSize);
}
