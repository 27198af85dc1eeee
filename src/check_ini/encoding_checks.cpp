// A file saved in an encoding the game cannot read (UTF-16, UTF-32, a doubled
// byte-order mark), and text saved as UTF-8 where the game reads
// Windows-1251: Cyrillic letters in UTF-8 are two bytes each (0xD0 or 0xD1
// and a continuation byte), which the game shows as two wrong letters
// ("Кошка" becomes "РљРѕС€РєР°").

#include "checks.h"
#include "checker_text.h"

#include <QByteArrayView>
#include <algorithm>

namespace check_ini {
namespace {

struct Place {
    QString section;
    QString key;
};

// Length of the valid UTF-8 sequence starting at `at`, 0 when there is none.
int utf8SequenceLength(QByteArrayView text, qsizetype at, char32_t& codePoint)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    int length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
    if (length == 0 || at + length > text.size())
        return 0;
    codePoint = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    return length;
}

// True when every non-ASCII byte of the line belongs to a valid UTF-8
// sequence and at least one of them is a Cyrillic letter.
bool looksLikeUtf8Cyrillic(QByteArrayView line)
{
    bool cyrillic = false;
    for (qsizetype at = 0; at < line.size();) {
        if (static_cast<unsigned char>(line[at]) < 0x80) {
            ++at;
            continue;
        }
        char32_t codePoint = 0;
        const int length = utf8SequenceLength(line, at, codePoint);
        if (length == 0)
            return false;
        cyrillic = cyrillic || (codePoint >= 0x0400 && codePoint <= 0x04FF);
        at += length;
    }
    return cyrillic;
}

// The section headers and keys of the file in line order, the lines whose
// text the game shows or looks up; other lines may hold any bytes.
class PlacesInOrder {
public:
    explicit PlacesInOrder(const platform::ini::Document& ini) : sections_(ini.sections()) {}

    // The place on `line`, or nullptr; lines must be asked in increasing order.
    const Place* at(qint64 line)
    {
        while (section_ < sections_.size()) {
            const platform::ini::Section& section = sections_[section_];
            const qint64 next = entry_ < 0 ? section.line : section.entries[std::size_t(entry_)].line;
            if (next > line)
                return nullptr;
            if (next == line) {
                place_ = {section.name, entry_ < 0 ? QString() : section.entries[std::size_t(entry_)].key};
                advance();
                return &place_;
            }
            advance();
        }
        return nullptr;
    }

private:
    void advance()
    {
        if (++entry_ >= qint64(sections_[section_].entries.size())) {
            ++section_;
            entry_ = -1;
        }
    }
    const std::vector<platform::ini::Section>& sections_;
    std::size_t section_ = 0;
    qint64 entry_ = -1; // -1: the section's header line
    Place place_;
};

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

// The encoding the file is saved in when the game cannot read it, or nullptr.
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

} // namespace

void checkEncoding(const CheckInput& input, Findings& findings)
{
    const QByteArrayView bytes(input.bytes);
    if (const char* encoding = foreignEncoding(bytes)) {
        findings.push_back({Severity::Error,
                            {},
                            {},
                            0,
                            CheckerText::tr("the file is saved in %1, which the game cannot read: it finds none of "
                                            "the keys; save the file in Windows-1251")
                                .arg(QLatin1String(encoding))});
        return;
    }
    if (bytes.startsWith("\xEF\xBB\xBF\xEF\xBB\xBF")) {
        findings.push_back({Severity::Error,
                            {},
                            {},
                            1,
                            CheckerText::tr("the file starts with two byte-order marks: the game reads the second "
                                            "as text at the start of the first line, which then does not mean what "
                                            "it says; save the file in Windows-1251")});
        return;
    }
    // After a UTF-8 byte-order mark the game reads the file as UTF-8.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return;

    // NOTE: a whole file saved as UTF-8 would give a finding on every line;
    // past this many the rest are counted in one line.
    constexpr qint64 kMostListed = 100;
    qint64 listed = 0;
    qint64 untold = 0;
    PlacesInOrder places(input.ini);
    qint64 number = 1;
    for (qsizetype start = 0; start < bytes.size(); ++number) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        const Place* place = places.at(number);
        // Comments and other lines the game skips may hold any bytes.
        if (place && looksLikeUtf8Cyrillic(bytes.sliced(start, end - start))) {
            if (listed++ < kMostListed) {
                findings.push_back({Severity::Error, place->section, place->key, number,
                                    CheckerText::tr("this text looks like UTF-8; save the file in Windows-1251 (the "
                                                    "game would show wrong letters)")});
            } else {
                ++untold;
            }
        }
        if (end < bytes.size() && bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    if (untold > 0) {
        findings.push_back({Severity::Error,
                            {},
                            {},
                            0,
                            CheckerText::tr("%1 more lines look like UTF-8 (not listed one by one); save the file "
                                            "in Windows-1251")
                                .arg(untold)});
    }
}

} // namespace check_ini
