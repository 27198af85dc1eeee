#include "sound/sink_watch.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

namespace {

constexpr int kPatientMs = 30000;

} // namespace

SinkWatch::SinkWatch()
{
    process_.start(QStringLiteral("pactl"), {QStringLiteral("subscribe")});
    process_.waitForStarted();
    // pactl says nothing until an event comes; a round trip to the server
    // with a second client makes sure the subscription is in place.
    QProcess info;
    info.start(QStringLiteral("pactl"), {QStringLiteral("info")});
    info.waitForFinished();
    settle(200);
}

SinkWatch::~SinkWatch()
{
    process_.kill();
    process_.waitForFinished();
}

int SinkWatch::started()
{
    output_ += process_.readAllStandardOutput();
    return int(output_.count("'new' on sink-input"));
}

bool SinkWatch::waitForStarted(int count)
{
    const QDeadlineTimer deadline(kPatientMs);
    while (started() < count && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        process_.waitForReadyRead(50);
    }
    return started() >= count;
}

void SinkWatch::settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}
