#include "platform/pictures/wmf_record_check.h"

#include "platform/picture_text.h"
#include "platform/pictures/decode_failure.h"

#include <QtEndian>
#include <algorithm>
#include <vector>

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

// Every record type a Windows metafile may hold. NOTE: libwmf picks a
// record's handler by the low byte of its type alone, so an unknown type
// such as 0x60FB is played as a font (0x02FB), with its parameters read as
// that; fuzzing found such records driving libwmf through wild pointers.
constexpr quint16 kKnownFunctions[] = {
    0x0000, 0x001E, 0x0035, 0x0037, 0x00F7, 0x0102, 0x0103, 0x0104, 0x0105, 0x0106, 0x0107, 0x0108, 0x0127, 0x012A,
    0x012B, 0x012C, 0x012D, 0x012E, 0x0139, 0x0142, 0x0149, 0x01F0, 0x01F9, 0x0201, 0x0209, 0x020A, 0x020B, 0x020C,
    0x020D, 0x020E, 0x020F, 0x0211, 0x0213, 0x0214, 0x0220, 0x0228, 0x0231, 0x0234, 0x02FA, 0x02FB, 0x02FC, 0x0324,
    0x0325, 0x0410, 0x0412, 0x0415, 0x0416, 0x0418, 0x0419, 0x041B, 0x041F, 0x0429, 0x0436, 0x0521, 0x0538, 0x0548,
    0x061C, 0x061D, 0x0626, 0x06FF, 0x0817, 0x081A, 0x0830, 0x0922, 0x0940, 0x0a32, 0x0B23, 0x0b41, 0x0d33, 0x0f43,
};

// Records that put a new object in the first free slot of the object table.
constexpr quint16 kCreatingFunctions[] = {0x00F7, 0x0142, 0x01F9, 0x02FA, 0x02FB, 0x02FC, 0x06FF};
// Records whose first parameter is a slot of the object table.
constexpr quint16 kSlotUsingFunctions[] = {0x012D, 0x01F0, 0x0234, 0x012C, 0x012A, 0x012B};
constexpr quint16 kDeleteObject = 0x01F0;

template <std::size_t N> bool isOneOf(quint16 function, const quint16 (&set)[N])
{
    return std::find(std::begin(set), std::end(set), function) != std::end(set);
}

constexpr quint16 kEtoOpaque = 0x0002;
constexpr quint16 kEtoClipped = 0x0004;

// `what` is marked for translation where it is written.
[[noreturn]] void fail(const char* what)
{
    throw DecodeFailure(PictureText::tr("damaged WMF data: %1").arg(PictureText::tr(what)));
}

// One record's parameter bytes, read with bounds checks.
struct Parameters {
    const uchar* data;
    qint64 size;

    quint16 u16(qint64 offset) const
    {
        if (offset + 2 > size)
            fail(QT_TRANSLATE_NOOP("PictureText", "record too short for its contents"));
        return qFromLittleEndian<quint16>(data + offset);
    }
    void require(qint64 bytes) const
    {
        if (bytes > size)
            fail(QT_TRANSLATE_NOOP("PictureText", "record too short for its contents"));
    }
};

void checkPolyPolygon(const Parameters& p)
{
    const qint64 polygons = p.u16(0);
    if (polygons == 0)
        fail(QT_TRANSLATE_NOOP("PictureText", "polypolygon without polygons"));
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

// Follows the object table as GDI fills it. libwmf sizes its table by the
// header's object count and checks neither creations nor selections
// against it.
class ObjectTable {
public:
    explicit ObjectTable(quint16 objectCount) : used_(objectCount, false) {}

    void apply(quint16 function, const Parameters& p)
    {
        if (isOneOf(function, kCreatingFunctions)) {
            const auto freeSlot = std::find(used_.begin(), used_.end(), false);
            if (freeSlot == used_.end())
                fail(QT_TRANSLATE_NOOP("PictureText", "more objects than the header declares"));
            *freeSlot = true;
        } else if (isOneOf(function, kSlotUsingFunctions)) {
            const quint16 slot = p.u16(0);
            if (slot >= used_.size())
                fail(QT_TRANSLATE_NOOP("PictureText", "object number past the object table"));
            // NOTE: libwmf takes an empty slot for an object and reads a font
            // name from it through a wild pointer (found by fuzzing).
            if (!used_[slot])
                fail(QT_TRANSLATE_NOOP("PictureText", "object number names no object"));
            if (function == kDeleteObject)
                used_[slot] = false;
        }
    }

private:
    std::vector<bool> used_;
};

} // namespace

void checkWmfRecords(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const qint64 size = bytes.size();
    qint64 offset = 0;
    if (size >= 4 && qFromLittleEndian<quint32>(data) == kPlaceableKey)
        offset = kPlaceableHeaderBytes;
    if (offset + kMetaHeaderBytes > size)
        fail(QT_TRANSLATE_NOOP("PictureText", "file too short for a metafile header"));
    const quint16 type = qFromLittleEndian<quint16>(data + offset);
    const quint16 headerWords = qFromLittleEndian<quint16>(data + offset + 2);
    if ((type != 1 && type != 2) || headerWords != 9)
        fail(QT_TRANSLATE_NOOP("PictureText", "not a Windows metafile"));
    ObjectTable objects(qFromLittleEndian<quint16>(data + offset + 10));
    offset += kMetaHeaderBytes;

    while (offset + kRecordHeaderBytes <= size) {
        const qint64 recordBytes = qint64(qFromLittleEndian<quint32>(data + offset)) * 2;
        const quint16 function = qFromLittleEndian<quint16>(data + offset + 4);
        if (recordBytes < kRecordHeaderBytes)
            fail(QT_TRANSLATE_NOOP("PictureText", "record shorter than its header"));
        if (function == kEof)
            return;
        if (recordBytes > size - offset)
            fail(QT_TRANSLATE_NOOP("PictureText", "record runs past the end of the file"));
        if (!isOneOf(function, kKnownFunctions))
            fail(QT_TRANSLATE_NOOP("PictureText", "unknown record type"));
        const Parameters parameters {data + offset + kRecordHeaderBytes, recordBytes - kRecordHeaderBytes};
        checkRecord(function, parameters);
        objects.apply(function, parameters);
        offset += recordBytes;
    }
    // A file cut short before its end record is left to libwmf, which
    // refuses it.
}

} // namespace platform::pictures
