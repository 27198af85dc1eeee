#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

namespace bench {

// A skin folder for benchmarks: the demo's background and button looks, and a
// catalogue of `categories` x `items` camera photos, each catalogue entry a
// file of its own (hard links to a few distinct photos, so that every entry is
// a picture the program has never seen, without filling the disk).
struct PhotoCatalogue {
    QString folder;
    QString iniPath;
    QStringList itemFiles; // every catalogue entry, category by category
};

// `demoFolder` is build-*/demo; `photoFolder` keeps the generated photos
// between runs. `repeat` is every game's tasks per play.
PhotoCatalogue writePhotoCatalogue(const QString& folder, const QString& demoFolder, const QString& photoFolder,
                                   int categories, int items, int distinctPhotos, int repeat);
// The same around the given photos, entry after entry (again from the first
// when there are fewer photos than entries).
PhotoCatalogue writePhotoCatalogue(const QString& folder, const QString& demoFolder, const QStringList& sources,
                                   int categories, int items, int repeat);

// The folder holding the demo skin beside this benchmark's build.
QString demoFolder();
// Where generated photos are kept between runs.
QString photoFolder();

} // namespace bench
