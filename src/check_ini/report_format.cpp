/*
 * Turns the outcome of checking one file into a report, once as text for people and once as JSON
 * for programs. Both walk the same findings and count them with the same helper, but text is
 * grouped by severity while JSON keeps the order in which the findings were made. A file that
 * cannot be read takes a path of its own: the text shrinks to one line with the reason, and the
 * JSON gains an extra error finding. Nothing is kept between calls.
 */
#include "report_format.h"

#include "checker_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace check_ini {
namespace {

// The order here is the order of the groups in the text report. A severity left out of this list
// would be counted in no group and its findings would not be printed there.
constexpr Severity kSeverities[] = {Severity::Error, Severity::Warning, Severity::Note};

int countOf(const Findings& findings, Severity severity)
{
    int count = 0;
    for (const Finding& finding : findings)
        count += finding.severity == severity ? 1 : 0;
    return count;
}

QString groupTitle(Severity severity)
{
    switch (severity) {
    case Severity::Error:
        return CheckerText::tr("Errors (the player will meet these)");
    case Severity::Warning:
        return CheckerText::tr("Warnings (likely mistakes the game survives)");
    case Severity::Note:
        return CheckerText::tr("Notes");
    }
    return {};
}

QString placeOf(const Finding& finding)
{
    QString place;
    if (!finding.section.isEmpty())
        place += QStringLiteral("[%1]").arg(finding.section);
    if (!finding.key.isEmpty())
        place += QStringLiteral(" %1").arg(finding.key);
    if (finding.line > 0)
        place += CheckerText::tr(" (line %1)").arg(finding.line);
    return place.trimmed();
}

// Derived from exitStatus, so that the report and the exit status cannot disagree. The words are
// not passed through tr, because programs compare them.
QString statusName(const FileCheck& check)
{
    switch (exitStatus(check)) {
    case 0:
        return QStringLiteral("sound");
    case 1:
        return QStringLiteral("problems");
    default:
        return QStringLiteral("unreadable");
    }
}

} // namespace

QString textReport(const QString& path, const FileCheck& check)
{
    // Returns before the groups and the summary, whose closing sentence would otherwise call a
    // file without findings usable.
    if (!check.readable)
        return CheckerText::tr("%1: cannot be read: %2").arg(path, check.readError) + QLatin1Char('\n');

    QString report;
    for (Severity severity : kSeverities) {
        if (countOf(check.findings, severity) == 0)
            continue;
        report += groupTitle(severity) + QStringLiteral(":\n");
        for (const Finding& finding : check.findings) {
            if (finding.severity != severity)
                continue;
            const QString place = placeOf(finding);
            // Both texts go into one arg call, which fills the places in a single pass, so a
            // percent sign followed by a digit inside a message stays as it is.
            report += QStringLiteral("  %1%2\n")
                          .arg(place.isEmpty() ? QString() : place + QStringLiteral(": "), finding.message);
        }
        report += QLatin1Char('\n');
    }
    const int errors = countOf(check.findings, Severity::Error);
    report += QStringLiteral("%1: %2, %3, %4. %5\n")
                  .arg(path, CheckerText::tr("%n errors", "", errors),
                       CheckerText::tr("%n warnings", "", countOf(check.findings, Severity::Warning)),
                       CheckerText::tr("%n notes", "", countOf(check.findings, Severity::Note)),
                       errors == 0 ? CheckerText::tr("The game can use this file.")
                                   : CheckerText::tr("Fix the errors before giving this file to players."));
    return report;
}

QByteArray jsonReport(const QString& path, const FileCheck& check)
{
    QJsonArray findings;
    // A default QJsonValue is null, which lets a reader tell an unknown section or key from a
    // text.
    auto textOrNull = [](const QString& text) { return text.isEmpty() ? QJsonValue() : QJsonValue(text); };
    for (const Finding& finding : check.findings) {
        findings.append(QJsonObject {
            {QStringLiteral("severity"), severityName(finding.severity)},
            {QStringLiteral("section"), textOrNull(finding.section)},
            {QStringLiteral("key"), textOrNull(finding.key)},
            {QStringLiteral("line"), finding.line > 0 ? QJsonValue(finding.line) : QJsonValue()},
            {QStringLiteral("message"), finding.message},
        });
    }
    // The read failure is listed as a finding too, so a program that looks only at the findings
    // still learns of it.
    if (!check.readable) {
        findings.append(QJsonObject {
            {QStringLiteral("severity"), severityName(Severity::Error)},
            {QStringLiteral("section"), QJsonValue()},
            {QStringLiteral("key"), QJsonValue()},
            {QStringLiteral("line"), QJsonValue()},
            {QStringLiteral("message"), CheckerText::tr("cannot be read: %1").arg(check.readError)},
        });
    }
    // The error count adds 1 for an unreadable file to match the finding appended above, which is
    // not in check.findings: no errors there gives 1 here. QJsonObject sorts its members by name,
    // so the written order differs from this one.
    const QJsonObject report {
        {QStringLiteral("file"), path},
        {QStringLiteral("status"), statusName(check)},
        {QStringLiteral("errors"), countOf(check.findings, Severity::Error) + (check.readable ? 0 : 1)},
        {QStringLiteral("warnings"), countOf(check.findings, Severity::Warning)},
        {QStringLiteral("notes"), countOf(check.findings, Severity::Note)},
        {QStringLiteral("findings"), findings},
    };
    return QJsonDocument(report).toJson(QJsonDocument::Indented);
}

} // namespace check_ini
