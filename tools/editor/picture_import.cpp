/*
 * Brings picture files into a game's Pictures folder and reports what was stored and what was left
 * out. For each file it derives an item name, makes an ASCII file name from that, finds a free
 * variant of it and then copies or converts the picture. Creating the folder and writing the files
 * both go through one folder guard. A file that fails adds a problem and the rest go on; only a
 * failure to make the Pictures folder ends the import early.
 */
#include "picture_import.h"

#include "build_catalogue/catalogue_source.h"
#include "build_catalogue/picture_conversion.h"
#include "platform/cp1251.h"
#include "platform/folder_guard.h"
#include "platform/regular_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMutex>
#include <QRegularExpression>

namespace editor {
namespace {

const QStringList kKeptAsTheyAre = {QStringLiteral("wmf"), QStringLiteral("emf")};

// The two tables run in parallel, so a letter added to one needs its entry at the same position in
// the other. The lookup is in lower case: "Щ" gives "shch", while the hard and soft signs give
// nothing.
QString transliterated(QChar c)
{
    static const QString cyrillic = QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюяієїґў");
    static const char* const latin[] = {"a",    "b", "v", "g", "d", "e",  "yo", "zh", "z",  "i",  "y",  "k",  "l",
                                        "m",    "n", "o", "p", "r", "s",  "t",  "u",  "f",  "kh", "ts", "ch", "sh",
                                        "shch", "",  "y", "",  "e", "yu", "ya", "i",  "ye", "yi", "g",  "u"};
    const qsizetype index = cyrillic.indexOf(c.toLower());
    if (index >= 0)
        return QString::fromLatin1(latin[index]);
    if (c.isLetterOrNumber() && c.unicode() < 128)
        return c.toLower();
    return QStringLiteral("_");
}

// A name Game.ini can hold: characters it cannot are left out.
QString storableName(const QString& name, bool utf8)
{
    if (utf8)
        return name;
    QString kept;
    for (const QChar c : name) {
        // Characters are tested one by one, and a surrogate is only half of one, so it is dropped
        // without a test.
        if (!c.isSurrogate() && platform::encodeCp1251(QString(c)))
            kept += c;
    }
    // Closes the gaps that dropped characters leave between words.
    return kept.simplified();
}

// The first of stem.ext, stem-2.ext, ... not yet in `folder`.
QString freeFileName(const QDir& folder, const QString& stem, const QString& extension)
{
    QString name = stem + QLatin1Char('.') + extension;
    for (int n = 2; folder.exists(name); ++n)
        name = QStringLiteral("%1-%2.%3").arg(stem).arg(n).arg(extension);
    return name;
}

} // namespace

QStringList importableExtensions()
{
    QStringList extensions = kKeptAsTheyAre;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        extensions << QString::fromLatin1(format);
    extensions.removeDuplicates();
    return extensions;
}

QString asciiStem(const QString& name)
{
    QString stem;
    for (const QChar c : name)
        stem += transliterated(c);
    // Runs of separators become one; none at either end.
    static const QRegularExpression runs(QStringLiteral("_+"));
    // "Кот и пёс!" arrives here as "kot_i_pyos_" and leaves the trimming below as "kot_i_pyos".
    stem = stem.replace(runs, QStringLiteral("_"));
    while (stem.startsWith(QLatin1Char('_')))
        stem.remove(0, 1);
    while (stem.endsWith(QLatin1Char('_')))
        stem.chop(1);
    return stem.isEmpty() ? QStringLiteral("picture") : stem.left(40);
}

ImportResult importPictures(const QStringList& files, const QString& folder, bool utf8,
                            const build_catalogue::TileShape& shape)
{
    // Two imports at once must not choose the same free file name.
    static QMutex naming;
    // Held for the whole import, since a name counts as taken only once its file exists; a second
    // import waits until this one is done.
    const QMutexLocker lock(&naming);

    ImportResult result;
    const platform::FolderGuard guard(folder);
    const QDir pictures(QDir(folder).filePath(QStringLiteral("Pictures")));
    if (const QString failure = guard.makeFolder(pictures.path()); !failure.isEmpty()) {
        result.problems << failure;
        return result;
    }
    for (const QString& file : files) {
        const QFileInfo source(file);
        QString name = storableName(build_catalogue::itemNameFor(file), utf8);
        // A name made up wholly of characters that cannot be stored ends up empty here.
        if (name.isEmpty())
            name = QCoreApplication::translate("editor", "Picture");
        const QString extension = source.suffix().toLower();
        const bool keep = kKeptAsTheyAre.contains(extension);
        // Looked up anew for each file, after the ones before it were written: two pictures named
        // "cat" become cat.jpg and cat-2.jpg.
        const QString target = freeFileName(pictures, asciiStem(name), keep ? extension : QStringLiteral("jpg"));
        const QString targetPath = pictures.filePath(target);

        QString failure;
        if (!source.isFile()) {
            failure = QCoreApplication::translate("editor", "not a file");
        } else if (keep) {
            failure = guard.copyFile(file, targetPath, platform::kLargestPhotoBytes);
        } else {
            failure = build_catalogue::convertToTileJpeg(file, guard, targetPath, shape);
        }
        if (!failure.isEmpty()) {
            result.problems
                << QCoreApplication::translate("editor", "%1 was not added: %2").arg(source.fileName(), failure);
            continue;
        }
        // Both lists grow together and only on success, so an item and its file share the same
        // index.
        result.createdFiles << targetPath;
        // The path is stored with a backslash and relative to the game folder, as in
        // Pictures\cat.jpg; the item keeps the readable name, not the ASCII one.
        result.items.push_back({QStringLiteral("Pictures\\") + target, name});
    }
    return result;
}

} // namespace editor
