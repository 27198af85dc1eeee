#include "findings_panel.h"

#include "game_document.h"

#include "check_ini/ini_checker.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QStyle>
#include <QThread>
#include <QVBoxLayout>

namespace editor {
namespace {

constexpr int kRefreshDelayMs = 400;

int numberIn(const QString& text, const QString& pattern)
{
    const auto match = QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption).match(text);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

bool namesMetafiles(const QByteArray& bytes)
{
    static const QRegularExpression metafile(QStringLiteral("\\.(wmf|emf)\\s*[\"']?\\s*(\r|\n|$)"),
                                             QRegularExpression::CaseInsensitiveOption);
    return metafile.match(QString::fromLatin1(bytes)).hasMatch();
}

QIcon iconFor(check_ini::Severity severity)
{
    QStyle* style = QApplication::style();
    switch (severity) {
    case check_ini::Severity::Error: return style->standardIcon(QStyle::SP_MessageBoxCritical);
    case check_ini::Severity::Warning: return style->standardIcon(QStyle::SP_MessageBoxWarning);
    case check_ini::Severity::Note: break;
    }
    return style->standardIcon(QStyle::SP_MessageBoxInformation);
}

QString placeOf(const check_ini::Finding& finding)
{
    QString place = finding.section.isEmpty() ? QString() : QStringLiteral("[%1]").arg(finding.section);
    if (!finding.key.isEmpty()) place += QLatin1Char(' ') + finding.key;
    if (finding.line > 0) place += FindingsPanel::tr(", line %1").arg(finding.line);
    return place;
}

} // namespace

FindingTarget targetOf(const check_ini::Finding& finding)
{
    FindingTarget target;
    if (const int category = numberIn(finding.section, QStringLiteral("^Category([0-9]+)$"))) {
        target.place = FindingTarget::Place::Category;
        target.category = category - 1;
        if (const int item = numberIn(finding.key, QStringLiteral("^Item([0-9]+)(File|Name)"))) {
            target.place = FindingTarget::Place::Item;
            target.item = item - 1;
        }
    } else if (const int category = numberIn(finding.key, QStringLiteral("^Category([0-9]+)ItemsCount$"))) {
        target.place = FindingTarget::Place::Category;
        target.category = category - 1;
    } else if (finding.section.startsWith(QLatin1String("Game"), Qt::CaseInsensitive) ||
               QRegularExpression(QStringLiteral("^(Result|Text)"), QRegularExpression::CaseInsensitiveOption)
                   .match(finding.key)
                   .hasMatch()) {
        target.place = FindingTarget::Place::GameSettings;
    } else if (finding.key.contains(QLatin1String("Button"), Qt::CaseInsensitive) ||
               finding.key.compare(QLatin1String("BackGroundPicture"), Qt::CaseInsensitive) == 0) {
        target.place = FindingTarget::Place::Skin;
    }
    return target;
}

FindingsPanel::FindingsPanel(GameDocument* document, QWidget* parent)
    : QWidget(parent)
    , document_(document)
    , list_(new QListWidget(this))
    , summary_(new QLabel(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(summary_);
    layout->addWidget(list_);
    list_->setWordWrap(true);
    list_->setObjectName(QStringLiteral("findings"));
    pool_.setMaxThreadCount(1);
    delay_.setSingleShot(true);
    delay_.setInterval(kRefreshDelayMs);
    connect(&delay_, &QTimer::timeout, this, &FindingsPanel::startCheck);
    connect(document_, &GameDocument::changed, this, &FindingsPanel::scheduleRefresh);
    connect(list_, &QListWidget::itemActivated, this, &FindingsPanel::itemActivated);
    connect(list_, &QListWidget::itemClicked, this, &FindingsPanel::itemActivated);
    summary_->setText(tr("Checking…"));
}

FindingsPanel::~FindingsPanel()
{
    pool_.clear();
    pool_.waitForDone();
}

void FindingsPanel::scheduleRefresh() { delay_.start(); }

void FindingsPanel::startCheck()
{
    const int generation = ++generation_;
    const QByteArray bytes = document_->text().bytes();
    const QString folder = document_->folder();
    if (namesMetafiles(bytes)) {
        display(check_ini::checkGameIni(bytes, folder), generation);
        return;
    }
    pool_.start([this, bytes, folder, generation] {
        // The check loads every picture of the catalogue; the thumbnails on
        // screen come first (on Linux this thread then runs only when a core
        // is otherwise idle).
        QThread::currentThread()->setPriority(QThread::IdlePriority);
        check_ini::Findings findings = check_ini::checkGameIni(bytes, folder);
        // The pool is waited for before this panel goes.
        QMetaObject::invokeMethod(this, [this, findings = std::move(findings), generation] { display(findings, generation); },
                                  Qt::QueuedConnection);
    });
}

void FindingsPanel::refreshNow()
{
    delay_.stop();
    startCheck();
    pool_.waitForDone();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void FindingsPanel::display(const check_ini::Findings& findings, int generation)
{
    if (generation != generation_) return; // an older check finishing after a newer one started
    findings_ = findings;
    list_->clear();
    int errors = 0;
    int warnings = 0;
    for (std::size_t i = 0; i < findings.size(); ++i) {
        const check_ini::Finding& finding = findings[i];
        errors += finding.severity == check_ini::Severity::Error;
        warnings += finding.severity == check_ini::Severity::Warning;
        const QString place = placeOf(finding);
        auto* item = new QListWidgetItem(iconFor(finding.severity),
                                         place.isEmpty() ? finding.message : place + QStringLiteral(": ") + finding.message);
        item->setData(Qt::UserRole, int(i));
        list_->addItem(item);
    }
    if (findings.empty()) {
        summary_->setText(tr("The game will find everything it needs."));
    } else {
        summary_->setText(tr("%n error(s)", "", errors) + QStringLiteral(", ") + tr("%n warning(s)", "", warnings) +
                          QStringLiteral(", ") + tr("%n note(s)", "", int(findings.size()) - errors - warnings));
    }
    emit refreshed();
}

void FindingsPanel::itemActivated(QListWidgetItem* item)
{
    const int index = item->data(Qt::UserRole).toInt();
    if (index >= 0 && index < int(findings_.size())) emit activated(targetOf(findings_[index]));
}

} // namespace editor
