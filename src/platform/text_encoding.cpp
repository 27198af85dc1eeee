#include "platform/text_encoding.h"

#include <algorithm>

namespace platform {
namespace {

struct ByteOrderMark {
    QByteArrayView bytes;
    const char* encoding;
};

// Longer marks first: UTF-32's little-endian mark begins with UTF-16's.
constexpr ByteOrderMark kForeignMarks[] = {
    {QByteArrayView("\xFF\xFE\x00\x00", 4), "UTF-32"},   {QByteArrayView("\x00\x00\xFE\xFF", 4), "UTF-32"},
    {QByteArrayView("\x84\x31\x95\x33", 4), "GB 18030"}, {QByteArrayView("\xFF\xFE", 2), "UTF-16"},
    {QByteArrayView("\xFE\xFF", 2), "UTF-16"},           {QByteArrayView("\x2B\x2F\x76", 3), "UTF-7"},
};

// UTF-16 without a byte-order mark: many of the first bytes zero, on the
// same side of their pairs (the ASCII of keys and brackets). Windows-1251
// text holds no zeros.
bool looksLikeUtf16(QByteArrayView bytes)
{
    const qsizetype pairs = std::min<qsizetype>(bytes.size(), 4096) / 2;
    if (pairs < 2)
        return false;
    qsizetype zeroFirst = 0, zeroSecond = 0;
    for (qsizetype i = 0; i < pairs; ++i) {
        zeroFirst += bytes[2 * i] == '\0' && bytes[2 * i + 1] != '\0';
        zeroSecond += bytes[2 * i] != '\0' && bytes[2 * i + 1] == '\0';
    }
    return std::max(zeroFirst, zeroSecond) * 4 >= pairs;
}

} // namespace

const char* foreignEncoding(QByteArrayView bytes)
{
    for (const ByteOrderMark& mark : kForeignMarks) {
        if (!bytes.startsWith(mark.bytes))
            continue;
        // "яю" in Windows-1251 are the bytes of UTF-16's mark: the text after
        // a real mark has its zeros too.
        const QByteArrayView rest = bytes.sliced(mark.bytes.size());
        if (mark.bytes.size() == 2 && rest.size() >= 4 &&
            !rest.first(std::min<qsizetype>(rest.size(), 4096)).contains('\0'))
            continue;
        return mark.encoding;
    }
    return looksLikeUtf16(bytes) ? "UTF-16" : nullptr;
}

} // namespace platform
