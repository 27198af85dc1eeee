/*
 * Parses the bytes once, builds the catalogue view from that document and hands both to a row of
 * checks that append to one list. The file variant reads the file first, under a size limit, and
 * adds warnings about links that lead out of the working folder. The exit status is then derived
 * from the readable flag and the severities.
 */
#include "ini_checker.h"

#include "checks.h"
#include "folder_links.h"

#include "platform/regular_file.h"

#include <QDir>
#include <QFileInfo>

namespace check_ini {

Findings checkGameIni(const QByteArray& bytes, const QString& workingFolder)
{
    const platform::ini::Document ini = platform::ini::Document::parse(bytes);
    const CatalogueView catalogue = CatalogueView::read(ini);
    const CheckInput input {bytes, ini, catalogue, workingFolder};

    Findings findings;
    checkEncoding(input, findings);
    checkLayout(input, findings);
    checkFixedKeys(input, findings);
    checkGameSettings(input, findings);
    checkAccessSettings(input, findings);
    checkCatalogueKeys(input, findings);
    checkGameNeeds(input, findings);
    checkPictures(input, findings);
    checkSounds(input, findings);
    return findings;
}

FileCheck checkGameIniFile(const QString& path, const QString& workingFolder)
{
    FileCheck check;
    const platform::FileRead read = platform::readRegularFile(path, platform::kLargestGameIniBytes);
    if (!read.ok()) {
        // readable stays false here, which sets this apart from a file that was read and gave no
        // findings.
        check.readError = read.reason;
        return check;
    }
    check.readable = true;
    check.findings = checkGameIni(read.bytes, workingFolder);
    // The editor replaces such a link by a file of its own when it saves.
    for (const QString& file : {path, QDir(workingFolder).filePath(QStringLiteral("Game.ini.bak"))}) {
        if (const std::optional<QString> target = linkOutOfFolder(file, workingFolder))
            check.findings.push_back(
                {Severity::Warning, {}, {}, 0, linkOutOfFolderMessage(QFileInfo(file).fileName(), *target)});
    }
    return check;
}

int exitStatus(const FileCheck& check)
{
    // Tested first because an unreadable file has no findings and would otherwise give 0.
    if (!check.readable)
        return 2;
    for (const Finding& finding : check.findings) {
        if (finding.severity == Severity::Error)
            return 1;
    }
    return 0;
}

} // namespace check_ini
