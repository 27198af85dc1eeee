// Loads every picture the game may show, through the game's own loader.

#include "checks.h"
#include "checker_text.h"
#include "folder_links.h"
#include "game_ini_keys.h"
#include "ini_lookup.h"

#include "platform/load_error.h"
#include "platform/path_lookup.h"
#include "platform/picture.h"

#include <QDir>
#include <QFileInfo>
#include <optional>
#include <map>

namespace check_ini {
namespace {

// Small enough for the JPEG decoder to scale down while decoding, which keeps
// a large catalogue quick to check; every fault the game would meet still shows.
const QSize kCheckSize(64, 64);

struct PictureKey {
    QString section;
    const Entry* entry;
};

std::vector<PictureKey> pictureKeys(const CheckInput& input)
{
    std::vector<PictureKey> keys;
    for (const ReadKey& key : fixedKeys()) {
        if (key.kind != ValueKind::Picture)
            continue;
        if (const Entry* entry = readEntry(input.ini, key.section, key.key))
            keys.push_back({key.section, entry});
    }
    for (const auto& [number, category] : input.catalogue.categories) {
        for (const auto& [item, entry] : category.files) {
            if (item > category.itemCount)
                break;
            keys.push_back({categorySection(number), entry});
        }
    }
    return keys;
}

// The file the game opens when started on the working folder, and how it was
// found when the path is not spelt as the file is.
struct LookedUp {
    QString path;
    std::optional<platform::CaseMatch> caseMatch;
    std::optional<QString> linkTarget; // where a link out of the folder leads
};

LookedUp lookUp(const QString& written, const QString& workingFolder)
{
    const QString path = platform::absolutePicturePath(written, workingFolder);
    if (QFileInfo::exists(path))
        return {path, std::nullopt, linkOutOfFolder(path, workingFolder)};
    if (auto match = platform::findIgnoringCase(path))
        return {match->path, match, linkOutOfFolder(match->path, workingFolder)};
    return {path, std::nullopt, linkOutOfFolder(path, workingFolder)};
}

QString failureMessage(const QString& written, const QString& resolved, const QString& reason,
                       const QString& workingFolder)
{
    if (platform::namesWindowsDrive(written)) {
        return CheckerText::tr("\"%1\" cannot be loaded: %2 (a path that starts with a drive letter names a place on "
                               "the computer the catalogue was made on; copy the picture into the game folder and "
                               "write its path relative to it, e.g. Pictures\\Cat.jpg)")
            .arg(written, reason);
    }
    if (QDir::isAbsolutePath(QString(written).replace(QLatin1Char('\\'), QLatin1Char('/'))))
        return CheckerText::tr("\"%1\" cannot be loaded: %2").arg(written, reason);
    return CheckerText::tr("\"%1\" cannot be loaded: %2 (looked for %3: the game resolves relative paths against its "
                           "game folder, here %4)")
        .arg(written, reason, resolved, QDir::toNativeSeparators(workingFolder));
}

QString caseMessage(const QString& written, const platform::CaseMatch& match, const QString& workingFolder)
{
    QString found = QDir(workingFolder).relativeFilePath(match.path);
    if (found.startsWith(QLatin1String("../")))
        found = match.path;
    if (match.ambiguous) {
        return CheckerText::tr("\"%1\" found as %2; Windows would find it, other systems only through this "
                               "program's fallback; several names differ only in case there, and the first in sorted "
                               "order is taken")
            .arg(written, found);
    }
    return CheckerText::tr("\"%1\" found as %2; Windows would find it, other systems only through this program's "
                           "fallback")
        .arg(written, found);
}

} // namespace

void checkPictures(const CheckInput& input, Findings& findings)
{
    // Many keys may name one file; each path is looked up and each file loaded once.
    std::map<QString, LookedUp> lookups; // path as written -> the file it names
    std::map<QString, QString> failures; // resolved path -> reason, empty when it loads
    for (const PictureKey& key : pictureKeys(input)) {
        const QString& written = key.entry->value;
        if (written.isEmpty())
            continue; // reported with the missing keys
        if (const std::optional<QString> cut = platform::partBeforeNul(written)) {
            findings.push_back({Severity::Error, key.section, key.entry->key, key.entry->line,
                                CheckerText::tr("\"%1\" holds a NUL byte: the game refuses the path (the system "
                                                "would open \"%2\" instead)")
                                    .arg(platform::withNulShown(written), *cut)});
            continue;
        }
        auto lookup = lookups.find(written);
        if (lookup == lookups.end())
            lookup = lookups.emplace(written, lookUp(written, input.workingFolder)).first;
        const LookedUp& lookedUp = lookup->second;
        const QString& resolved = lookedUp.path;
        if (lookedUp.caseMatch)
            findings.push_back({Severity::Warning, key.section, key.entry->key, key.entry->line,
                                caseMessage(written, *lookedUp.caseMatch, input.workingFolder)});
        if (lookedUp.linkTarget)
            findings.push_back({Severity::Warning, key.section, key.entry->key, key.entry->line,
                                linkOutOfFolderMessage(written, *lookedUp.linkTarget)});
        auto known = failures.find(resolved);
        if (known == failures.end()) {
            QString reason;
            try {
                platform::loadPicture(resolved, kCheckSize);
            } catch (const platform::PictureLoadError& error) {
                reason = error.reason();
            }
            known = failures.emplace(resolved, reason).first;
        }
        if (known->second.isEmpty())
            continue;
        findings.push_back({Severity::Error, key.section, key.entry->key, key.entry->line,
                            failureMessage(written, resolved, known->second, input.workingFolder)});
    }
}

} // namespace check_ini
