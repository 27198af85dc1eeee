/*
 * Turns a folder of picture subfolders into a game folder: numbered tile JPEGs, copied sounds and
 * the Game.ini that lists them. buildCatalogue makes its checks before it creates a category
 * folder, then hands one source category at a time to buildCategory, which returns the items that
 * made it. The position of an item in these lists is its number in both the file names and
 * Game.ini, so the lists must keep their order. Game.ini is put together last, from what was
 * really converted. One BuildSummary and one Progress are passed through the whole run.
 */
#include "catalogue_builder.h"

#include "builder_text.h"
#include "catalogue_ini.h"
#include "catalogue_source.h"
#include "new_folder_keys.h"
#include "category_names.h"
#include "output_folder.h"
#include "picture_conversion.h"
#include "skin_copy.h"
#include "sound_pairing.h"

#include "platform/cp1251.h"
#include "platform/folder_guard.h"
#include "platform/regular_file.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace build_catalogue {
namespace {

// Numbers padded to a common width, so the files sort as they are numbered.
QString padded(int number, int count)
{
    // The width comes from `count` and is at least two: 7 of 9 gives "07", 7 of 120 gives "007".
    const int width = std::max(2, int(QString::number(count).size()));
    return QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0'));
}

// The characters of `text` that Windows-1251 cannot hold.
QString unencodable(const QString& text)
{
    // Each character is encoded by itself, so that the message can name the ones at fault; a
    // repeated one is listed once.
    QString characters;
    for (const QChar c : text) {
        if (!platform::encodeCp1251(QString(c)) && !characters.contains(c))
            characters += c;
    }
    return characters;
}

// Reads at most what is allowed for a Game.ini; on failure the reason goes to `tell` and the
// caller gets nullopt.
std::optional<QByteArray> readFile(const QString& path, const MessageSink& tell)
{
    platform::FileRead read = platform::readRegularFile(path, platform::kLargestGameIniBytes);
    if (!read.ok()) {
        tell(BuilderText::tr("cannot read %1: %2").arg(path, read.reason));
        return std::nullopt;
    }
    return std::move(read.bytes);
}

bool writeFile(const platform::FolderGuard& output, const QString& path, const QByteArray& bytes,
               const MessageSink& tell)
{
    // The guard answers with the reason for a failure, so an empty string means the bytes were
    // written.
    if (const QString failure = output.writeFile(path, bytes); !failure.isEmpty()) {
        tell(BuilderText::tr("cannot write %1: %2").arg(path, failure));
        return false;
    }
    return true;
}

// Runs across all categories: `total` is summed before the first picture is converted, and `done`
// also counts pictures that end up skipped.
struct Progress {
    int done = 0;
    int total = 0;
};

// Converts the pictures of one source category into Pictures/C{NN}; the file
// names written are numbers only, so no name from the source reaches a path.
std::vector<CatalogueItem> buildCategory(const SourceCategory& source, const platform::FolderGuard& output,
                                         const QString& categoryFolder, const QString& windowsFolder,
                                         const BuildOptions& options, const TileShape& shape, Progress& progress,
                                         BuildSummary& summary, const MessageSink& tell)
{
    std::vector<CatalogueItem> items;
    for (const QString& file : source.pictureFiles) {
        const QString shown = source.folderName + QLatin1Char('/') + QFileInfo(file).fileName();
        tell(QStringLiteral("[%1/%2] %3").arg(++progress.done).arg(progress.total).arg(shown));

        // The name is tested before the conversion, so a picture that Game.ini could not name
        // leaves no file behind.
        const QString name = itemNameFor(file);
        if (const QString bad = unencodable(name); !bad.isEmpty()) {
            tell(BuilderText::tr("  skipped %1: its name has characters Windows-1251 cannot hold (%2); rename the "
                                 "file")
                     .arg(shown, bad));
            ++summary.skipped;
            continue;
        }
        // Numbered by the items kept so far, so a skipped picture leaves no gap: if the second of
        // three fails, the files are 01 and 02. catalogueSections numbers its keys from the same
        // positions.
        const QString number = padded(int(items.size()) + 1, int(source.pictureFiles.size()));
        const QString target = categoryFolder + QLatin1Char('/') + number + QStringLiteral(".jpg");
        if (QFileInfo::exists(target) && !options.force) {
            tell(BuilderText::tr("  skipped %1: %2 exists; add --force to write over it").arg(shown, target));
            ++summary.skipped;
            continue;
        }
        if (const QString failure = convertToTileJpeg(file, output, target, shape); !failure.isEmpty()) {
            tell(BuilderText::tr("  skipped %1: cannot be read as a picture (%2)").arg(shown, failure));
            ++summary.skipped;
            continue;
        }
        // Game.ini gets the path with backslashes, while the file itself was written under the
        // path with slashes.
        items.push_back({windowsFolder + QLatin1Char('\\') + number + QStringLiteral(".jpg"), name});
        // A sound is an extra: when its copy fails, the picture stays in the catalogue with an
        // empty sound, for which no key is written.
        if (const QString sound = soundBeside(file, source.soundFiles); !sound.isEmpty()) {
            const QString category = QFileInfo(categoryFolder).fileName();
            items.back().sound = copySound(sound, output, category + QLatin1Char('_') + number, options.force);
            if (items.back().sound.isEmpty())
                tell(BuilderText::tr("  the sound %1 could not be copied; the picture has none")
                         .arg(QFileInfo(sound).fileName()));
        }
    }
    // Each sound is offered alone to every picture of the source, by the same rule that pairs them
    // above. Skipped pictures take part too, so a sound whose picture was skipped is not reported
    // a second time.
    for (const QString& sound : source.soundFiles) {
        const auto sameName = [&](const QString& picture) { return soundBeside(picture, {sound}) == sound; };
        if (std::none_of(source.pictureFiles.begin(), source.pictureFiles.end(), sameName)) {
            tell(BuilderText::tr("  skipped %1/%2: no picture of the same name to give the sound to")
                     .arg(source.folderName, QFileInfo(sound).fileName()));
            ++summary.skipped;
        }
    }
    return items;
}

} // namespace

// The status starts at 2 and changes only at the very end, so every early return reports 2.
BuildSummary buildCatalogue(const BuildOptions& options, const MessageSink& tell)
{
    BuildSummary summary;
    if (!QFileInfo(options.sourceFolder).isDir()) {
        tell(BuilderText::tr("%1 is not a folder").arg(options.sourceFolder));
        return summary;
    }
    // A skin that was asked for but cannot be read ends the build here, before the output folder
    // is touched. Without a skin the optional stays empty, which later selects newGameIni.
    std::optional<QByteArray> skin;
    if (!options.skinIni.isEmpty() && !(skin = readFile(options.skinIni, tell)))
        return summary;
    if (const QString refusal = outputFolderRefusal(options.outputFolder, options.force); !refusal.isEmpty()) {
        tell(refusal);
        return summary;
    }

    const std::vector<SourceCategory> sources = readSourceFolder(options.sourceFolder);
    Progress progress;
    for (const SourceCategory& source : sources)
        progress.total += int(source.pictureFiles.size());
    if (progress.total == 0) {
        tell(BuilderText::tr("no pictures in the subfolders of %1 (one subfolder per category)")
                 .arg(options.sourceFolder));
        return summary;
    }

    // The padding colour is taken from the skin's background, looked up relative to the folder of
    // the skin's ini. With `fit` but no skin, the shape keeps its default padding.
    TileShape shape {options.fit ? Squaring::Fitted : Squaring::Cropped};
    if (options.fit && skin)
        shape.padding = averageColour(skinBackgroundFile(*skin, QFileInfo(options.skinIni).absolutePath()));

    const QDir output(options.outputFolder);
    const platform::FolderGuard guard(options.outputFolder);
    CatalogueCategories categories;
    QStringList names; // the folder names, kept as the categories' names for the editor
    for (const SourceCategory& source : sources) {
        // Counts the categories kept so far, so the number of a category left out goes to the next
        // one: with the second of three unusable, the third becomes C02.
        const QString number = padded(int(categories.size()) + 1, int(sources.size()));
        const QString relative = QStringLiteral("Pictures/C") + number;
        if (const QString failure = guard.makeFolder(output.filePath(relative)); !failure.isEmpty()) {
            tell(failure);
            return summary;
        }
        std::vector<CatalogueItem> items =
            buildCategory(source, guard, output.filePath(relative), QStringLiteral("Pictures\\C") + number, options,
                          shape, progress, summary, tell);
        if (items.empty()) {
            tell(BuilderText::tr("  %1 has no picture that could be used; the category is left out")
                     .arg(source.folderName));
            // rmdir removes only an empty folder, so files already in it survive.
            output.rmdir(relative);
            continue;
        }
        summary.pictures += int(items.size());
        categories.push_back(std::move(items));
        // Must stay in step with `categories`: withCategoryNames matches the names to the sections
        // by position.
        names << source.folderName;
    }
    summary.categories = int(categories.size());
    if (categories.empty())
        return summary;

    if (skin) {
        // From here on the skin's text is the one the copying returns, no longer the bytes read at
        // the start. Skin pictures that are missing count as skipped and so lead to status 1.
        const SkinCopy copy =
            copySkinPictures(*skin, QFileInfo(options.skinIni).absolutePath(), options.outputFolder, tell);
        skin = copy.ini;
        summary.skipped += copy.missing;
    }
    // Every name was checked above, so the encoding cannot fail here.
    auto ini = skin ? mergedGameIni(*skin, categories) : newGameIni(categories);
    // Done after the merge, when the skin's own settings are already in the text and can be seen
    // as set.
    if (ini && options.newGame)
        ini = withOptionalKeys(withNewGameSettings(*ini));
    // Written after the pictures and sounds, so that it names only files that were produced.
    const QString iniPath = output.filePath(QStringLiteral("Game.ini"));
    if (!ini || !writeFile(guard, iniPath, withCategoryNames(*ini, names), tell))
        return summary;

    QString written = BuilderText::tr("wrote %1: %2, %3")
                          .arg(iniPath, BuilderText::tr("%n categories", "", summary.categories),
                               BuilderText::tr("%n pictures", "", summary.pictures));
    if (summary.skipped)
        written += BuilderText::tr(", %n files skipped or missing", "", summary.skipped);
    tell(written);
    const QString folder = QDir::toNativeSeparators(output.absolutePath());
    tell(BuilderText::tr("Check it with: picture-games-check \"%1\"").arg(folder));
    tell(BuilderText::tr("Play it with: picture-games \"%1\"").arg(folder));
    summary.status = summary.skipped ? 1 : 0;
    return summary;
}

} // namespace build_catalogue
