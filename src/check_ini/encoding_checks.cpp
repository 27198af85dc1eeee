// A file saved in an encoding the game cannot read (UTF-16, UTF-32, a doubled
// byte-order mark), and text saved as UTF-8 where the game reads
// Windows-1251: Cyrillic letters in UTF-8 are two bytes each (0xD0 or 0xD1
// and a continuation byte), which the game shows as two wrong letters
// ("Кошка" becomes "РљРѕС€РєР°").

#include "checks.h"
#include "checker_text.h"

#include "platform/text_encoding.h"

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

} // namespace

void checkEncoding(const CheckInput& input, Findings& findings)
{
    const QByteArrayView bytes(input.bytes);
    if (const char* encoding = platform::foreignEncoding(bytes)) {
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
