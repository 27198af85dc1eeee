// Decoding pictures on the workers before the window loads them: the
// menu's looks while the first frame's background is decoded, and the
// catalogue while the player looks at a screen, so that boards find it ready.
// Nothing of it shows: the window still loads every picture itself.

#include "app/menu_looks.h"
#include "app/t_main.h"
#include "games/catalogue_pictures.h"
#include "platform/ini_file.h"
#include "platform/pictures/picture_service.h"

#include <QEvent>
#include <QTimer>

void T_Main::predecodeCatalogue()
{
    if (!services_.predecodeCatalogue || !firstFramePainted_)
        return;
    // Listed afresh each time, so a catalogue edited meanwhile is followed.
    services_.pictures.predecodeCatalogue(
        [iniPath = services_.iniPath] { return cataloguePicturesByLikelihood(iniPath); }, largestTileSize());
}

bool T_Main::eventFilter(QObject* watched, QEvent* event)
{
    // NOTE: the first frame has the machine to itself; decoding begins once
    // it has been painted, from the event loop rather than inside the paint.
    if (event->type() == QEvent::Paint && !firstFramePainted_) {
        firstFramePainted_ = true;
        for (QObject* screen : firstPaintWatched())
            screen->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] { predecodeCatalogue(); });
    }
    return QWidget::eventFilter(watched, event);
}

std::vector<QObject*> T_Main::firstPaintWatched() const
{
    // A screen whose background picture covers it is not painted itself:
    // its background is, so both are watched.
    std::vector<QObject*> watched;
    for (QObject* child : children()) {
        if (auto* screen = qobject_cast<platform::Panel*>(child)) {
            watched.push_back(screen);
            if (auto* background = screen->findChild<platform::Image*>(QString(), Qt::FindDirectChildrenOnly))
                watched.push_back(background);
        }
    }
    return watched;
}

namespace {

// The pictures of the first frame, the menu's background then its looks, as
// the Game.ini at `iniPath` names them. The file is read on the side, only to
// choose pictures to decode ahead; it is not one of the game's reads.
QStringList firstFramePictures(const QString& iniPath)
{
    const std::optional<platform::ini::IndexedFile> document = platform::ini::IndexedFile::readOnTheSide(iniPath);
    if (!document)
        return {};
    const QString main = QStringLiteral("Main");
    QStringList files {document->value(main, QStringLiteral("BackGroundPicture")).value_or(QString())};
    for (const MenuLook& look : kMenuLooks)
        files << document->value(main, QString::fromLatin1(look.key)).value_or(QString());
    return files;
}

} // namespace

void T_Main::decodeFirstFrameAhead()
{
    services_.pictures.decodeAhead(firstFramePictures(services_.iniPath), size());
}
