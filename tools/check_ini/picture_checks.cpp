// Loads every picture the game may show, through the game's own loader.

#include "checks.h"
#include "checker_text.h"
#include "game_ini_keys.h"
#include "ini_lookup.h"

#include "platform/load_error.h"
#include "platform/picture.h"

#include <QDir>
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
        if (key.kind != ValueKind::Picture) continue;
        if (const Entry* entry = readEntry(input.ini, key.section, key.key)) keys.push_back({key.section, entry});
    }
    for (const auto& [number, category] : input.catalogue.categories) {
        for (const auto& [item, entry] : category.files) {
            if (item > category.itemCount) break;
            keys.push_back({categorySection(number), entry});
        }
    }
    return keys;
}

// The path the game opens when started from the working folder.
QString resolvedPath(const QString& written, const QString& workingFolder)
{
    const QString path = QString(written).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QDir::isAbsolutePath(path)) return path;
    return QDir::cleanPath(QDir(workingFolder).absoluteFilePath(path));
}

QString failureMessage(const QString& written, const QString& resolved, const QString& reason,
                       const QString& workingFolder)
{
    if (QDir::isAbsolutePath(QString(written).replace(QLatin1Char('\\'), QLatin1Char('/'))))
        return CheckerText::tr("\"%1\" cannot be loaded: %2").arg(written, reason);
    return CheckerText::tr("\"%1\" cannot be loaded: %2 (looked for %3: the game resolves relative paths against the "
                           "folder it is started from, here the current folder %4)")
        .arg(written, reason, resolved, QDir::toNativeSeparators(workingFolder));
}

} // namespace

void checkPictures(const CheckInput& input, Findings& findings)
{
    // Many keys may name one file; each file is loaded once.
    std::map<QString, QString> failures; // resolved path -> reason, empty when it loads
    for (const PictureKey& key : pictureKeys(input)) {
        const QString& written = key.entry->value;
        if (written.isEmpty()) continue; // reported with the missing keys
        const QString resolved = resolvedPath(written, input.workingFolder);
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
        if (known->second.isEmpty()) continue;
        findings.push_back({Severity::Error, key.section, key.entry->key, key.entry->line,
                            failureMessage(written, resolved, known->second, input.workingFolder)});
    }
}

} // namespace check_ini
