/*
 * Starts a new game folder from an existing skin: it copies the files the skin's first [Main]
 * names and makes the keys point at the copies. Keys are looked up in a parsed document, while the
 * rewriting is done on the raw lines, which the parsed line numbers tie together.
 * createSkinnedFolder runs the whole sequence: check the folder, read the skin, copy its files,
 * merge the settings and write Game.ini last.
 */
#include "skin_copy.h"

#include "builder_text.h"
#include "catalogue_ini.h"
#include "new_folder_keys.h"
#include "output_folder.h"

#include "platform/folder_guard.h"
#include "platform/ini_file.h"
#include "platform/path_lookup.h"
#include "platform/regular_file.h"
#include "rules/game_ini_keys.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <map>

namespace build_catalogue {
namespace {

// A [Main] key that names a file of the skin, and the folder of the new game
// its copy goes to.
struct SkinFileKey {
    QString key;
    QString folder; // with "/" between its parts
};

// The background, three looks of each of the ten buttons, and the sounds of
// a right and a wrong choice.
std::vector<SkinFileKey> skinFileKeys()
{
    // The order matters when several keys name the same file: the copy is named after the first of
    // them in this list.
    const QString pictures = QStringLiteral("Pictures/Skin");
    std::vector<SkinFileKey> keys {{QStringLiteral("BackGroundPicture"), pictures}};
    for (const QString& button : rules::keys::kButtonNames) {
        for (const rules::keys::Look look : rules::keys::kLooks)
            keys.push_back({rules::keys::buttonKey(button, look), pictures});
    }
    for (const QString& sound : {rules::keys::kRightSound, rules::keys::kWrongSound})
        keys.push_back({sound, QStringLiteral("Sounds/Skin")});
    return keys;
}

// The line with its value replaced, keeping the key as written and the line end.
QByteArray withValue(const QByteArray& line, const QByteArray& value)
{
    // Steps back over the line end so that it can be put back after the new value: "Key=old\r\n"
    // becomes "Key=new\r\n". Everything after the first "=" is replaced, blanks included, so the
    // line passed in must have an "=".
    qsizetype end = line.size();
    while (end > 0 && (line[end - 1] == '\r' || line[end - 1] == '\n'))
        --end;
    return line.first(line.indexOf('=') + 1) + value + line.sliced(end);
}

// The result points into `document`, which must outlive it; null when there is no [Main].
const platform::ini::Section* firstMain(const platform::ini::Document& document)
{
    for (const auto& section : document.sections()) {
        if (section.name.compare(QStringLiteral("Main"), Qt::CaseInsensitive) == 0)
            return &section; // the game reads the first [Main] only
    }
    return nullptr;
}

// The first of several entries with the same key wins. The result points into `section` and is
// null when the key is absent.
const platform::ini::Entry* entryOf(const platform::ini::Section& section, const QString& key)
{
    for (const auto& candidate : section.entries) {
        if (candidate.key.compare(key, Qt::CaseInsensitive) == 0)
            return &candidate;
    }
    return nullptr;
}

// The picture a skin's key names, as the game finds it; empty when it is not found.
QString skinPictureFile(const QString& written, const QString& skinFolder)
{
    const QString source = platform::absolutePicturePath(written, skinFolder);
    // The path as written is tried first; the search that ignores case is for skins whose keys
    // spell a file name with other capitals than the disk does.
    if (QFileInfo(source).isFile())
        return source;
    const auto match = platform::findIgnoringCase(source);
    return match ? match->path : QString();
}

} // namespace

QString skinBackgroundFile(const QByteArray& skinIni, const QString& skinFolder)
{
    const platform::ini::Document document = platform::ini::Document::parse(skinIni);
    const platform::ini::Section* main = firstMain(document);
    const platform::ini::Entry* entry = main ? entryOf(*main, QStringLiteral("BackGroundPicture")) : nullptr;
    if (entry == nullptr || entry->value.trimmed().isEmpty())
        return {};
    return skinPictureFile(entry->value, skinFolder);
}

SkinCopy copySkinPictures(const QByteArray& skinIni, const QString& skinFolder, const QString& outputFolder,
                          const MessageSink& tell)
{
    // Starts out as the unchanged input, which is what the early returns below give back.
    SkinCopy copy {skinIni, 0};
    const platform::ini::Document document = platform::ini::Document::parse(skinIni);
    const platform::ini::Section* main = firstMain(document);
    if (main == nullptr)
        return copy;

    const QDir output(outputFolder);
    const platform::FolderGuard guard(outputFolder);
    std::vector<QByteArray> lines = iniLines(skinIni);
    std::map<QString, QString> copied; // source file -> path written in Game.ini
    for (const auto& [key, folder] : skinFileKeys()) {
        const platform::ini::Entry* entry = entryOf(*main, key);
        if (entry == nullptr || entry->value.trimmed().isEmpty())
            continue;
        // The folder is made just when a key needs it, so a skin that names no sounds gets no
        // Sounds/Skin. A refusal ends the copying, and copy.ini then still holds the input bytes.
        if (const QString failure = guard.makeFolder(output.filePath(folder)); !failure.isEmpty()) {
            tell(failure);
            ++copy.missing;
            return copy;
        }

        const QString source = skinPictureFile(entry->value, skinFolder);
        if (source.isEmpty()) {
            tell(BuilderText::tr("  the skin picture %1=%2 was not found; the key is left as it was")
                     .arg(key, entry->value));
            ++copy.missing;
            continue;
        }
        // A file named by several keys is copied once, and the later keys reuse its path. Naming
        // the copy after the key keeps two files called a.png in different folders apart.
        // Background.PNG under BackGroundPicture is copied to Pictures/Skin/BackGroundPicture.png
        // and written with backslashes.
        auto known = copied.find(source);
        if (known == copied.end()) {
            const QString fileName =
                folder + QLatin1Char('/') + key + QLatin1Char('.') + QFileInfo(source).suffix().toLower();
            if (const QString failure = guard.copyFile(source, output.filePath(fileName), platform::kLargestPhotoBytes);
                !failure.isEmpty()) {
                tell(BuilderText::tr("  cannot copy the skin picture %1 into %2").arg(source, outputFolder));
                tell(QStringLiteral("  ") + failure);
                // A failed copy is not remembered in `copied`, so another key naming the same file
                // tries again and is counted again.
                ++copy.missing;
                continue;
            }
            known = copied.emplace(source, QString(fileName).replace(QLatin1Char('/'), QLatin1Char('\\'))).first;
        }
        // Entry lines count from 1. Lines are replaced but not added or removed in this loop, so
        // the parsed numbers stay right throughout.
        QByteArray& line = lines[std::size_t(entry->line - 1)];
        line = withValue(line, known->second.toLatin1());
    }
    copy.ini.clear();
    for (const QByteArray& line : lines)
        copy.ini += line;
    return copy;
}

QString defaultSkinIni()
{
    // From /usr/bin the first candidate becomes /usr/lib/picture-games/Game.ini. The application
    // object must exist before this is called, since the program's folder is taken from it.
    const QDir programFolder(QCoreApplication::applicationDirPath());
    // Installed: games/ beside lib/picture-games/. Built: the demo folder of the build tree.
    for (const char* candidate : {"../lib/picture-games/Game.ini", "../../demo/Game.ini"}) {
        const QString path = QDir::cleanPath(programFolder.filePath(QString::fromLatin1(candidate)));
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

QString createSkinnedFolder(const QString& skinIni, const QString& outputFolder)
{
    if (const QString refusal = outputFolderRefusal(outputFolder, false); !refusal.isEmpty())
        return refusal;
    // Read before the folder is made, so an unreadable skin leaves no empty folder behind.
    const platform::FileRead read = platform::readRegularFile(skinIni, platform::kLargestGameIniBytes);
    if (!read.ok())
        return BuilderText::tr("cannot read %1: %2").arg(skinIni, read.reason);
    const platform::FolderGuard guard(outputFolder);
    if (const QString failure = guard.makeFolder(outputFolder); !failure.isEmpty())
        return failure;

    QStringList problems;
    // Relative picture paths are resolved from the folder of the skin's Game.ini. Messages are
    // collected rather than shown, without their leading indent.
    const SkinCopy skin = copySkinPictures(read.bytes, QFileInfo(skinIni).absolutePath(), outputFolder,
                                           [&](const QString& message) { problems << message.trimmed(); });
    std::optional<QByteArray> ini = mergedGameIni(skin.ini, {});
    // withOptionalKeys comes last because it adds just what is absent from the text it is given.
    if (ini)
        ini = withOptionalKeys(withNewGameSettings(*ini));
    const QString target = QDir(outputFolder).filePath(QStringLiteral("Game.ini"));
    if (!ini)
        return BuilderText::tr("cannot write %1: %2").arg(target, BuilderText::tr("the skin cannot be merged"));
    if (const QString failure = guard.writeFile(target, *ini); !failure.isEmpty())
        return BuilderText::tr("cannot write %1: %2").arg(target, failure);
    // Game.ini has been written by now, so a text returned here reports skin files that were not
    // copied, not a missing game folder.
    return problems.join(QLatin1Char('\n'));
}

} // namespace build_catalogue
