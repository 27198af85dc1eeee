/*
 * Parses the INI bytes once, reads the catalogue from the result and hands both to a series of
 * checks that add to one list of findings. The file variant loads the bytes first and records a
 * read failure apart from the findings. The exit status is then worked out from that record.
 */
#include "ini_checker.h"

#include "checks.h"

#include <QFile>

namespace check_ini {

Findings checkGameIni(const QByteArray& bytes, const QString& workingFolder)
{
    const platform::ini::Document ini = platform::ini::Document::parse(bytes);
    const CatalogueView catalogue = CatalogueView::read(ini);
    const CheckInput input {bytes, ini, catalogue, workingFolder};

    Findings findings;
    // The order of the calls is the order of the findings. No check stops the later ones, not even
    // an unreadable encoding.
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        check.readError = file.errorString();
        return check;
    }
    const QByteArray bytes = file.readAll();
    // readAll() has no failure result of its own, so a read that broke off shows up just in
    // error().
    if (file.error() != QFileDevice::NoError) {
        check.readError = file.errorString();
        return check;
    }
    check.readable = true;
    check.findings = checkGameIni(bytes, workingFolder);
    return check;
}

int exitStatus(const FileCheck& check)
{
    // This comes first because an unreadable file has no findings and would otherwise count as
    // free of errors.
    if (!check.readable)
        return 2;
    for (const Finding& finding : check.findings) {
        if (finding.severity == Severity::Error)
            return 1;
    }
    return 0;
}

} // namespace check_ini
