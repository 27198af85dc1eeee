#include "platform/pictures/wmf_record_check.h"

#include "platform/pictures/decode_failure.h"

#include <QtEndian>

namespace platform::pictures {

namespace {

constexpr quint32 kPlaceableKey = 0x9AC6CDD7;
constexpr qint64 kPlaceableHeaderBytes = 22;
constexpr qint64 kMetaHeaderBytes = 18;
constexpr qint64 kRecordHeaderBytes = 6;

enum RecordFunction : quint16 {
    kEof = 0x0000,
    kPolygon = 0x0324,
    kPolyline = 0x0325,
    kPolyPolygon = 0x0538,
    kTextOut = 0x0521,
    kExtTextOut = 0x0a32,
};

constexpr quint16 kEtoOpaque = 0x0002;
constexpr quint16 kEtoClipped = 0x0004;

[[noreturn]] void fail(const char* what)
{
    throw DecodeFailure(QStringLiteral("damaged WMF data: %1").arg(QLatin1String(what)));
}

// One record's parameter bytes, read with bounds checks.
struct Parameters {
    const uchar* data;
    qint64 size;

    quint16 u16(qint64 offset) const
    {
        if (offset + 2 > size)
            fail("record too short for its contents");
        return qFromLittleEndian<quint16>(data + offset);
    }
    void require(qint64 bytes) const
    {
        if (bytes > size)
            fail("record too short for its contents");
    }
};

void checkPolyPolygon(const Parameters& p)
{
    const qint64 polygons = p.u16(0);
    if (polygons == 0)
        fail("polypolygon without polygons");
    qint64 points = 0;
    for (qint64 i = 0; i < polygons; ++i)
        points += p.u16(2 + 2 * i);
    p.require(2 + 2 * polygons + 4 * points);
}

void checkRecord(quint16 function, const Parameters& p)
{
    switch (function) {
    case kPolygon:
    case kPolyline:
        p.require(2 + 4 * qint64(p.u16(0)));
        break;
    case kPolyPolygon:
        checkPolyPolygon(p);
        break;
    case kTextOut:
        // Count, string padded to words, then y and x.
        p.require(2 + (qint64(p.u16(0)) + 1) / 2 * 2 + 4);
        break;
    case kExtTextOut: {
        const qint64 count = p.u16(4);
        const bool hasRect = (p.u16(6) & (kEtoOpaque | kEtoClipped)) != 0;
        p.require(8 + (hasRect ? 8 : 0) + count);
        break;
    }
    default:
        break;
    }
}

} // namespace

void checkWmfRecords(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const qint64 size = bytes.size();
    qint64 offset = 0;
    if (size >= 4 && qFromLittleEndian<quint32>(data) == kPlaceableKey)
        offset = kPlaceableHeaderBytes;
    if (offset + kMetaHeaderBytes > size)
        fail("file too short for a metafile header");
    const quint16 type = qFromLittleEndian<quint16>(data + offset);
    const quint16 headerWords = qFromLittleEndian<quint16>(data + offset + 2);
    if ((type != 1 && type != 2) || headerWords != 9)
        fail("not a Windows metafile");
    offset += kMetaHeaderBytes;

    while (offset + kRecordHeaderBytes <= size) {
        const qint64 recordBytes = qint64(qFromLittleEndian<quint32>(data + offset)) * 2;
        const quint16 function = qFromLittleEndian<quint16>(data + offset + 4);
        if (recordBytes < kRecordHeaderBytes)
            fail("record shorter than its header");
        if (function == kEof)
            return;
        if (recordBytes > size - offset)
            fail("record runs past the end of the file");
        checkRecord(function, Parameters{data + offset + kRecordHeaderBytes, recordBytes - kRecordHeaderBytes});
        offset += recordBytes;
    }
    // A file cut short before its end record is left to libwmf, which
    // refuses it.
}

} // namespace platform::pictures
