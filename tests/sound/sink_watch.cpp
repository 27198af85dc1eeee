#include "sound/sink_watch.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QThread>
#include <cmath>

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
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(20);
    }
}

QByteArray toneWav(double seconds, int hertz)
{
    constexpr int kRate = 22050;
    const int samples = int(seconds * kRate);
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const auto tag = [&](const char* text) { out.writeRawData(text, 4); };
    tag("RIFF");
    out << quint32(36 + samples * 2);
    tag("WAVE");
    tag("fmt ");
    out << quint32(16) << quint16(1) << quint16(1) << quint32(kRate) << quint32(kRate * 2) << quint16(2)
        << quint16(16);
    tag("data");
    out << quint32(samples * 2);
    for (int i = 0; i < samples; ++i)
        out << qint16(12000 * std::sin(2 * M_PI * hertz * i / kRate));
    return wav;
}
