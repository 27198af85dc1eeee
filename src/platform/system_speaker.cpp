#include "platform/system_speaker.h"

#include "platform/speech_log.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

namespace platform {

namespace {

// A text still waiting after this long means the engine is stuck; said once
// in the log, and the newest text keeps waiting in case it recovers.
constexpr auto kStuckAfter = std::chrono::seconds(20);

} // namespace

SystemSpeaker::SystemSpeaker() : mailbox_(std::make_shared<SpeechMailbox>())
{
    thread_ = new QThread;
    thread_->setObjectName(QStringLiteral("speech"));
    worker_ = new SpeechWorker(mailbox_);
    worker_->moveToThread(thread_);
    // The worker and the engine it made are deleted on their own thread.
    QObject::connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_->start(QThread::LowPriority);
}

SystemSpeaker::~SystemSpeaker()
{
    thread_->quit();
    // NOTE: an engine that stopped answering never lets its thread finish.
    // The program must still end without a hang, so the thread is given a
    // moment and then left to the end of the process.
    if (!thread_->wait(QDeadlineTimer(1000))) {
        qCWarning(speechLog) << "the text-to-speech engine did not stop; leaving it behind";
        return;
    }
    delete thread_;
}

void SystemSpeaker::say(const QString& text, const SpeechSettings& settings)
{
    // A speech service without a sound device may take the texts and say
    // nothing, or stop answering altogether; the log says so once, a while
    // after the first text, without the player waiting for it.
    if (!judgementArmed_) {
        judgementArmed_ = true;
        QTimer::singleShot(kJudgedAfter, [mailbox = std::weak_ptr<SpeechMailbox>(mailbox_)] {
            const auto alive = mailbox.lock();
            if (!alive)
                return;
            SpeechEngineReport report;
            {
                std::lock_guard lock(alive->mutex);
                report = alive->report;
            }
            // An engine found missing has said so already.
            if (report.status != SpeechEngineReport::Status::Unavailable) {
                if (const QString why = silenceReason(report); !why.isEmpty())
                    qCWarning(speechLog).noquote()
                        << QCoreApplication::translate("SystemSpeaker", "nothing is heard: %1").arg(why);
            }
        });
    }

    const auto now = std::chrono::steady_clock::now();
    std::lock_guard lock(mailbox_->mutex);
    if (mailbox_->report.status == SpeechEngineReport::Status::Unavailable)
        return;
    if (mailbox_->pending && now - mailbox_->pending->posted > kStuckAfter) {
        static std::once_flag logged;
        std::call_once(logged, [] { qCWarning(speechLog) << "the text-to-speech engine does not answer"; });
    }
    const auto posted = mailbox_->pending ? mailbox_->pending->posted : now;
    mailbox_->pending = SpeechMailbox::Letter {text, settings, posted};
    if (!mailbox_->wakeUpQueued) {
        mailbox_->wakeUpQueued = true;
        QMetaObject::invokeMethod(worker_, &SpeechWorker::sayNewest, Qt::QueuedConnection);
    }
}

QString SystemSpeaker::silenceReason(const SpeechEngineReport& report)
{
    switch (report.status) {
    case SpeechEngineReport::Status::Unavailable:
        return report.why;
    case SpeechEngineReport::Status::Starting:
        return QCoreApplication::translate("SystemSpeaker",
                                           "the speech service does not answer (is the sound "
                                           "system running?)");
    case SpeechEngineReport::Status::Ready:
        if (report.textsSaid > 0 && report.textsStarted == 0)
            return QCoreApplication::translate("SystemSpeaker",
                                               "the speech service took the text but has not "
                                               "spoken it (is the sound system running?)");
        return {};
    }
    return {};
}

SpeechEngineReport SystemSpeaker::report() const
{
    std::lock_guard lock(mailbox_->mutex);
    return mailbox_->report;
}

} // namespace platform
