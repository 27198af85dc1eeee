/*
 * Shows what the checker makes of the text being edited: a summary line above a list of plain
 * sentences. Each document change restarts a short timer; when it fires, the text and folder are
 * copied and checked, normally on one worker thread, and the result returns to the interface
 * thread as a queued call to display(). A generation number, raised at each start, lets display()
 * drop a result that a newer check has overtaken.
 */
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

// Counted from the last change, not the first: edits at 0, 300 and 600 ms lead to one check at
// 1000 ms.
constexpr int kRefreshDelayMs = 400;

// Searches the raw text without parsing it. The extension must end its line, apart from blanks and
// one quote: "a.wmf" matches, "a.wmf.png" does not.
bool namesMetafiles(const QByteArray& bytes)
{
    static const QRegularExpression metafile(QStringLiteral("\\.(wmf|emf)\\s*[\"']?\\s*(\r|\n|$)"),
                                             QRegularExpression::CaseInsensitiveOption);
    // Latin-1 turns each byte into one character, so decoding cannot fail whatever the file's
    // encoding, and the pattern needs only ASCII.
    return metafile.match(QString::fromLatin1(bytes)).hasMatch();
}

QIcon iconFor(check_ini::Severity severity)
{
    QStyle* style = QApplication::style();
    switch (severity) {
    case check_ini::Severity::Error:
        return style->standardIcon(QStyle::SP_MessageBoxCritical);
    case check_ini::Severity::Warning:
        return style->standardIcon(QStyle::SP_MessageBoxWarning);
    case check_ini::Severity::Note:
        break;
    }
    return style->standardIcon(QStyle::SP_MessageBoxInformation);
}

} // namespace

FindingsPanel::FindingsPanel(GameDocument* document, QWidget* parent)
    : QWidget(parent), document_(document), list_(new QListWidget(this)), summary_(new QLabel(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(summary_);
    layout->addWidget(list_);
    list_->setWordWrap(true);
    list_->setObjectName(QStringLiteral("findings"));
    // With one thread, a check started while another runs waits its turn, and results arrive in
    // the order of their generations.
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
    // Checks not yet begun are dropped; a running one uses this panel, so it has to end before the
    // members go.
    pool_.clear();
    pool_.waitForDone();
}

void FindingsPanel::scheduleRefresh()
{
    delay_.start();
}

void FindingsPanel::startCheck()
{
    // Raised even when the result is shown at once below: if check 4 is still on the worker when
    // the folder closes, the empty display is 5 and the late 4 is ignored.
    const int generation = ++generation_;
    // Copied here so that the worker never touches the document, which may change while the check
    // runs.
    const QByteArray bytes = document_->text().bytes();
    const QString folder = document_->folder();
    if (folder.isEmpty()) {
        display({}, generation);
        return;
    }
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
        QMetaObject::invokeMethod(
            this, [this, findings = std::move(findings), generation] { display(findings, generation); },
            Qt::QueuedConnection);
    });
}

void FindingsPanel::refreshNow()
{
    // A pending timer would only repeat the check. The worker just posts its result, so waiting
    // for the pool is not enough: the posted call is delivered by hand, and the findings are
    // current on return.
    delay_.stop();
    startCheck();
    pool_.waitForDone();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void FindingsPanel::display(const check_ini::Findings& findings, int generation)
{
    if (generation != generation_)
        return; // an older check finishing after a newer one started
    findings_ = findings;
    plain_ = document_->folder().isEmpty() ? std::vector<PlainFinding>()
                                           : plainFindings(findings, document_->catalogue(), document_->text().bytes());
    list_->clear();
    int errors = 0;
    int warnings = 0;
    for (std::size_t i = 0; i < plain_.size(); ++i) {
        const PlainFinding& finding = plain_[i];
        errors += finding.severity == check_ini::Severity::Error;
        warnings += finding.severity == check_ini::Severity::Warning;
        auto* item = new QListWidgetItem(iconFor(finding.severity), finding.text);
        item->setToolTip(finding.details);
        // The row's index in plain_, which itemActivated() reads back to find the target.
        item->setData(Qt::UserRole, int(i));
        list_->addItem(item);
    }
    // The order matters: an empty catalogue with two warnings reads "No pictures yet.", with one
    // error it gets the counts. Notes alone count as nothing in the way.
    if (document_->folder().isEmpty()) {
        summary_->clear();
    } else if (document_->catalogue().empty() && errors == 0) {
        summary_->setText(tr("No pictures yet."));
    } else if (plain_.empty()) {
        summary_->setText(tr("The game will find everything it needs."));
    } else if (errors + warnings == 0) {
        summary_->setText(tr("Nothing stands in the way of playing."));
    } else {
        summary_->setText(tr("%n error(s)", "", errors) + QStringLiteral(", ") + tr("%n warning(s)", "", warnings) +
                          QStringLiteral(". ") + tr("Click a line to see what it is about; point at it for details."));
    }
    emit refreshed();
}

void FindingsPanel::itemActivated(QListWidgetItem* item)
{
    const int index = item->data(Qt::UserRole).toInt();
    if (index >= 0 && index < int(plain_.size()))
        emit activated(plain_[index].target);
}

} // namespace editor
