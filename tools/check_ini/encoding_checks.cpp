// Text saved as UTF-8 where the game reads Windows-1251: Cyrillic letters in
// UTF-8 are two bytes each (0xD0 or 0xD1 and a continuation byte), which the
// game shows as two wrong letters ("Кошка" becomes "РљРѕС€РєР°").

#include "checks.h"
#include "checker_text.h"

#include <QByteArrayView>
#include <map>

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
    if (length == 0 || at + length > text.size()) return 0;
    codePoint = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return 0;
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
        if (length == 0) return false;
        cyrillic = cyrillic || (codePoint >= 0x0400 && codePoint <= 0x04FF);
        at += length;
    }
    return cyrillic;
}

std::map<int, Place> placesByLine(const platform::ini::Document& ini)
{
    std::map<int, Place> places;
    for (const platform::ini::Section& section : ini.sections()) {
        places[section.line] = {section.name, {}};
        for (const Entry& entry : section.entries) places[entry.line] = {section.name, entry.key};
    }
    return places;
}

} // namespace

void checkEncoding(const CheckInput& input, Findings& findings)
{
    // After a UTF-8 byte-order mark the game reads the file as UTF-8.
    if (input.bytes.startsWith("\xEF\xBB\xBF")) return;

    const std::map<int, Place> places = placesByLine(input.ini);
    const QByteArrayView bytes(input.bytes);
    int number = 1;
    for (qsizetype start = 0; start < bytes.size(); ++number) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
        const auto place = places.find(number);
        // Comments and other lines the game skips may hold any bytes.
        if (place != places.end() && looksLikeUtf8Cyrillic(bytes.sliced(start, end - start))) {
            findings.push_back({Severity::Error, place->second.section, place->second.key, number,
                                CheckerText::tr("this text looks like UTF-8; save the file in Windows-1251 (the "
                                                "game would show wrong letters)")});
        }
        if (end < bytes.size() && bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') ++end;
        start = end + 1;
    }
}

} // namespace check_ini
