#include "platform/speech_worker.h"

#include "platform/speech_log.h"

#include <QTextToSpeech>
#include <algorithm>

namespace platform {

Q_LOGGING_CATEGORY(speechLog, "picture-games.speech")

namespace {

// The texts of Game.ini are Cyrillic and the catalogues are made for Russian
// speakers, so a Russian voice is the natural choice when none is named.
const QLocale kDefaultLanguage(QLocale::Russian);

std::optional<QLocale> offeredLocale(const QTextToSpeech& engine, const QLocale& wanted)
{
    const QList<QLocale> offered = engine.availableLocales();
    for (const QLocale& locale : offered) {
        if (locale == wanted)
            return locale;
    }
    for (const QLocale& locale : offered) {
        if (locale.language() == wanted.language())
            return locale;
    }
    return std::nullopt;
}

} // namespace

SpeechWorker::SpeechWorker(std::shared_ptr<SpeechMailbox> mailbox) : mailbox_(std::move(mailbox))
{
}

void SpeechWorker::sayNewest()
{
    std::optional<SpeechMailbox::Letter> letter;
    {
        std::lock_guard lock(mailbox_->mutex);
        letter.swap(mailbox_->pending);
        mailbox_->wakeUpQueued = false;
    }
    if (!letter || letter->text.isEmpty() || !startEngine())
        return;
    if (applied_ != letter->settings)
        apply(letter->settings);

    // NOTE: the engine reports that it started speaking a little later, so
    // its own state cannot tell whether the last text is still being said.
    const bool interrupted = speaking_;
    if (speaking_)
        engine_->stop();
    engine_->say(letter->text);
    speaking_ = true;

    std::lock_guard lock(mailbox_->mutex);
    mailbox_->report.lastSaid = letter->text;
    mailbox_->report.textsSaid += 1;
    mailbox_->report.interruptions += interrupted ? 1 : 0;
}

bool SpeechWorker::startEngine()
{
    if (engine_ || unavailable_)
        return engine_ != nullptr;
    // NOTE: this can take seconds: the speech service is started on demand
    // and loads its voices first. That is why the engine has a thread of its own.
    if (QTextToSpeech::availableEngines().isEmpty()) {
        giveUp(QStringLiteral("no text-to-speech engine is installed"));
        return false;
    }
    engine_ = new QTextToSpeech(this);
    if (engine_->state() == QTextToSpeech::Error) {
        giveUp(QStringLiteral("the text-to-speech engine did not start: %1").arg(engine_->errorString()));
        delete engine_;
        engine_ = nullptr;
        return false;
    }
    connect(engine_, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
        if (state == QTextToSpeech::Ready)
            speaking_ = false;
        if (state == QTextToSpeech::Speaking) {
            std::lock_guard lock(mailbox_->mutex);
            mailbox_->report.textsStarted += 1;
        }
    });
    connect(engine_, &QTextToSpeech::errorOccurred, this, [](QTextToSpeech::ErrorReason, const QString& message) {
        static std::once_flag logged;
        std::call_once(logged, [&] { qCWarning(speechLog) << "text-to-speech error:" << message; });
    });
    std::lock_guard lock(mailbox_->mutex);
    mailbox_->report.status = SpeechEngineReport::Status::Ready;
    return true;
}

void SpeechWorker::apply(const SpeechSettings& settings)
{
    chooseVoice(settings.voice);
    engine_->setRate(std::clamp(settings.rate, -10, 10) / 10.0);
    applied_ = settings;
    std::lock_guard lock(mailbox_->mutex);
    mailbox_->report.voice = engine_->voice().name();
}

void SpeechWorker::chooseVoice(const QString& wanted)
{
    if (!wanted.isEmpty()) {
        // A language first ("ru", "uk_UA"), then a voice by its name, whole
        // before partial ("Russian" before "Russian+female2").
        const QLocale language(wanted);
        if (language.language() != QLocale::C) {
            if (const auto locale = offeredLocale(*engine_, language)) {
                engine_->setLocale(*locale);
                return;
            }
        }
        for (const bool whole : {true, false}) {
            for (const QLocale& locale : engine_->availableLocales()) {
                engine_->setLocale(locale);
                for (const QVoice& voice : engine_->availableVoices()) {
                    const bool matches = whole ? voice.name().compare(wanted, Qt::CaseInsensitive) == 0
                                               : voice.name().contains(wanted, Qt::CaseInsensitive);
                    if (matches) {
                        engine_->setVoice(voice);
                        return;
                    }
                }
            }
        }
        qCWarning(speechLog) << "the voice" << wanted << "is not offered by the engine; using the default voice";
    }
    if (const auto locale = offeredLocale(*engine_, kDefaultLanguage))
        engine_->setLocale(*locale);
}

void SpeechWorker::giveUp(const QString& why)
{
    unavailable_ = true;
    qCWarning(speechLog).noquote() << why << "- the games are played without speech";
    std::lock_guard lock(mailbox_->mutex);
    mailbox_->report.status = SpeechEngineReport::Status::Unavailable;
    mailbox_->report.why = why;
}

} // namespace platform
