#include "platform/ini_file.h"

#include "platform/cp1251.h"
#include "platform/regular_file.h"

#include <QByteArrayView>
#include <QHash>

#include <limits>

namespace platform::ini {
namespace {

// GetPrivateProfileStringA returns at most a 2048-byte buffer, terminator included.
constexpr qsizetype kMaxValueLength = 2047;

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArrayView trimBlanks(QByteArrayView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

// The file text without a UTF-8 byte-order mark, and how to decode it. All the
// characters the syntax uses (line ends, blanks, brackets, ';', '=', quotes) are
// ASCII and never occur inside a multi-byte UTF-8 character, so the lines are
// split on the raw bytes and only the names and values are decoded.
struct Source {
    QByteArrayView bytes;
    bool utf8 = false;

    explicit Source(const QByteArray& file) : bytes(file)
    {
        if (bytes.startsWith("\xEF\xBB\xBF")) {
            bytes = bytes.sliced(3);
            utf8 = true;
        }
    }

    QString decode(QByteArrayView text) const
    {
        if (utf8)
            return QString::fromUtf8(text);
        return decodeCp1251(QByteArray::fromRawData(text.data(), text.size()));
    }

    // The value as the profile API returns it.
    QString value(QByteArrayView raw) const
    {
        QByteArrayView text = trimBlanks(raw);
        if (text.size() >= 2 && text.front() == text.back() && (text.front() == '"' || text.front() == '\''))
            text = text.sliced(1, text.size() - 2);
        QString decoded = decode(text);
        decoded.truncate(kMaxValueLength);
        return decoded;
    }
};

struct Line {
    enum class Kind { Section, Entry, Other };
    Kind kind = Kind::Other;
    QByteArrayView name; // section name or key, trimmed
    QByteArrayView rawValue; // everything after the first '=' of an entry
    qint64 number = 0; // 1-based; a file of more than 2^31 lines is only a matter of bytes
    qsizetype begin = 0; // where the line starts in the bytes walked
};

Line classify(QByteArrayView text, qint64 number)
{
    Line line;
    line.number = number;
    const QByteArrayView content = trimBlanks(text);
    if (content.isEmpty() || content.front() == ';')
        return line;
    if (const std::optional<QByteArrayView> name = sectionName(content)) {
        line.kind = Line::Kind::Section;
        line.name = *name;
        return line;
    }
    const qsizetype equals = content.indexOf('=');
    if (equals < 0)
        return line;
    line.kind = Line::Kind::Entry;
    line.name = trimBlanks(content.first(equals));
    line.rawValue = content.sliced(equals + 1);
    return line;
}

// Calls visit(const Line&) for each line in file order until it returns false.
// CR, LF and CRLF each end a line.
template <typename Visit> void forEachLine(QByteArrayView bytes, Visit&& visit)
{
    const qsizetype size = bytes.size();
    qsizetype start = 0;
    qint64 number = 1;
    while (start <= size) {
        qsizetype end = start;
        while (end < size && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        if (end == size && start == size)
            return; // no text after the last line end
        Line line = classify(bytes.sliced(start, end - start), number);
        line.begin = start;
        if (!visit(line))
            return;
        if (end == size)
            return;
        start = end + ((bytes[end] == '\r' && end + 1 < size && bytes[end + 1] == '\n') ? 2 : 1);
        ++number;
    }
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The name with each character folded as sameName() folds it, so that two
// names are the same exactly when their folded forms are equal.
QString foldedName(const QString& name)
{
    QString folded;
    folded.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (c.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            const char32_t point = QChar::toCaseFolded(QChar::surrogateToUcs4(c, name[i + 1]));
            folded += QString::fromUcs4(&point, 1);
            ++i;
        } else {
            folded += c.toCaseFolded();
        }
    }
    return folded;
}

// Short names and values repeat from section to section ("Item1File", "8"):
// one shared copy of each keeps a large file's memory near its size. The
// table is bounded, so a file of distinct texts costs it nothing more.
class ShortTexts {
public:
    explicit ShortTexts(const Source& source) : source_(source) {}

    QString decode(QByteArrayView raw)
    {
        if (raw.size() > kLongest)
            return source_.decode(raw);
        const QByteArray bytes = QByteArray::fromRawData(raw.data(), raw.size());
        if (const auto known = known_.constFind(bytes); known != known_.cend())
            return *known;
        QString text = source_.decode(raw);
        if (known_.size() < kMostTexts)
            known_.insert(QByteArray(raw.data(), raw.size()), text);
        return text;
    }

    // The value of an entry as the profile API returns it.
    QString value(QByteArrayView raw)
    {
        if (trimBlanks(raw).size() > kLongest)
            return source_.value(raw);
        const QByteArray bytes = QByteArray::fromRawData(raw.data(), raw.size());
        if (const auto known = values_.constFind(bytes); known != values_.cend())
            return *known;
        QString text = source_.value(raw);
        if (values_.size() < kMostTexts)
            values_.insert(QByteArray(raw.data(), raw.size()), text);
        return text;
    }

private:
    static constexpr qsizetype kLongest = 24;
    static constexpr qsizetype kMostTexts = 8192;
    const Source& source_;
    QHash<QByteArray, QString> known_;
    QHash<QByteArray, QString> values_;
};

} // namespace

std::optional<QByteArrayView> sectionName(QByteArrayView line)
{
    const QByteArrayView content = trimBlanks(line);
    if (!content.startsWith('['))
        return std::nullopt;
    // NOTE: Windows takes a '[' line without ']' as a section whose name runs
    // to the end of the line; text after the first ']' is ignored.
    const qsizetype close = content.indexOf(']');
    const QByteArrayView inside = close < 0 ? content.sliced(1) : content.sliced(1, close - 1);
    return trimBlanks(inside);
}

Document Document::parse(const QByteArray& bytes)
{
    const Source source(bytes);
    // A first pass counts the entries of each section, so that every list is
    // allocated once at its size: a large file costs no doubling slack.
    std::vector<qsizetype> entryCounts;
    forEachLine(source.bytes, [&](const Line& line) {
        if (line.kind == Line::Kind::Section)
            entryCounts.push_back(0);
        else if (line.kind == Line::Kind::Entry && !entryCounts.empty())
            ++entryCounts.back();
        return true;
    });

    Document document;
    document.sections_.reserve(entryCounts.size());
    ShortTexts texts(source);
    forEachLine(source.bytes, [&](const Line& line) {
        if (line.kind == Line::Kind::Section) {
            document.sections_.push_back(Section {texts.decode(line.name), line.number, {}});
            QString folded = foldedName(document.sections_.back().name);
            if (!document.firstByFoldedName_.contains(folded))
                document.firstByFoldedName_.insert(std::move(folded), document.sections_.size() - 1);
            document.sections_.back().entries.reserve(std::size_t(entryCounts[document.sections_.size() - 1]));
        } else if (line.kind == Line::Kind::Entry && !document.sections_.empty()) {
            // Keys before the first section belong to no section and are dropped.
            document.sections_.back().entries.push_back(
                Entry {texts.decode(line.name), texts.value(line.rawValue), line.number});
        }
        return true;
    });
    return document;
}

const Section* Document::firstSection(const QString& name) const
{
    const auto found = firstByFoldedName_.constFind(foldedName(name));
    return found == firstByFoldedName_.cend() ? nullptr : &sections_[*found];
}

IndexedFile IndexedFile::parse(QByteArray bytes)
{
    IndexedFile file;
    file.bytes_ = std::move(bytes);
    const Source source(file.bytes_);
    QString open; // the folded name of the section being walked, when it is the first of its name
    bool inFirst = false;
    forEachLine(source.bytes, [&](const Line& line) {
        if (line.kind != Line::Kind::Section)
            return true;
        if (inFirst)
            file.firstByFoldedName_[open].end = line.begin;
        QString folded = foldedName(source.decode(line.name));
        inFirst = !file.firstByFoldedName_.contains(folded);
        if (inFirst) {
            // The section's lines start after its header's line end.
            qsizetype next = line.begin;
            while (next < source.bytes.size() && source.bytes[next] != '\r' && source.bytes[next] != '\n')
                ++next;
            if (next < source.bytes.size())
                next += source.bytes[next] == '\r' && next + 1 < source.bytes.size() && source.bytes[next + 1] == '\n'
                    ? 2
                    : 1;
            file.firstByFoldedName_.insert(folded, Span {next, source.bytes.size()});
            open = std::move(folded);
        }
        return true;
    });
    return file;
}

std::optional<IndexedFile> IndexedFile::readOnTheSide(const QString& path)
{
    FileRead read = readRegularFile(path, kLargestGameIniBytes);
    if (!read.ok())
        return std::nullopt;
    return parse(std::move(read.bytes));
}

void IndexedFile::visitEntries(const QString& section,
                               const std::function<bool(const QString& key, const QString& value)>& visit) const
{
    const auto found = firstByFoldedName_.constFind(foldedName(section));
    if (found == firstByFoldedName_.cend())
        return;
    const Source source(bytes_);
    const Span span = *found;
    forEachLine(source.bytes.sliced(span.begin, span.end - span.begin), [&](const Line& line) {
        if (line.kind != Line::Kind::Entry)
            return true;
        return visit(source.decode(line.name), source.value(line.rawValue));
    });
}

std::optional<QString> IndexedFile::value(const QString& section, const QString& key) const
{
    std::optional<QString> result;
    visitEntries(section, [&](const QString& name, const QString& value) {
        if (!sameName(name, key))
            return true;
        result = value;
        return false;
    });
    return result;
}

SectionIndex::SectionIndex(const Section* section)
{
    if (!section)
        return;
    firstByFoldedKey_.reserve(qsizetype(section->entries.size()));
    for (const Entry& entry : section->entries) {
        QString folded = foldedName(entry.key);
        if (!firstByFoldedKey_.contains(folded)) // the first of a name wins
            firstByFoldedKey_.insert(std::move(folded), &entry);
    }
}

const Entry* SectionIndex::entry(const QString& key) const
{
    return firstByFoldedKey_.value(foldedName(key), nullptr);
}

std::optional<QString> SectionIndex::value(const QString& key) const
{
    const Entry* found = entry(key);
    return found ? std::optional(found->value) : std::nullopt;
}

std::optional<QString> Document::value(const QString& section, const QString& key) const
{
    // Only the first section of a name is searched.
    const Section* found = firstSection(section);
    if (!found)
        return std::nullopt;
    for (const Entry& entry : found->entries) {
        if (sameName(entry.key, key))
            return entry.value;
    }
    return std::nullopt;
}

std::optional<QString> readValue(const QString& filePath, const QString& section, const QString& key)
{
    // A device, a pipe or a file too large to be a Game.ini reads as missing:
    // the game has said why at its start.
    const FileRead read = readRegularFile(filePath, kLargestGameIniBytes);
    if (!read.ok())
        return std::nullopt;
    const QByteArray& bytes = read.bytes;

    // A single pass that decodes only section names and the keys of the wanted
    // section, and stops at the first match or when the first section of the
    // wanted name ends. Gives the same answers as Document::parse(...).value(...).
    const Source source(bytes);
    std::optional<QString> result;
    bool inSection = false;
    bool sectionSeen = false;
    forEachLine(source.bytes, [&](const Line& line) {
        if (line.kind == Line::Kind::Section) {
            if (sectionSeen)
                return false;
            inSection = sameName(source.decode(line.name), section);
            sectionSeen = inSection;
        } else if (line.kind == Line::Kind::Entry && inSection && sameName(source.decode(line.name), key)) {
            result = source.value(line.rawValue);
            return false;
        }
        return true;
    });
    return result;
}

std::optional<std::int32_t> toInteger(const QString& text)
{
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size && (text[i] == u' ' || text[i] == u'\t'))
        ++i;

    bool negative = false;
    if (i < size && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }

    bool hex = false;
    if (i < size && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
        hex = true;
        i += 1;
    } else if (i + 1 < size && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        hex = true;
        i += 2;
    }

    if (i == size)
        return std::nullopt; // no digits
    const std::uint64_t limit = hex ? 0xFFFFFFFFull : 0x80000000ull;
    std::uint64_t magnitude = 0;
    for (; i < size; ++i) {
        const char16_t c = text[i].unicode();
        int digit;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (hex && c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (hex && c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        else
            return std::nullopt;
        magnitude = magnitude * (hex ? 16 : 10) + static_cast<std::uint64_t>(digit);
        if (magnitude > limit)
            return std::nullopt;
    }

    if (hex) {
        // All 32 bits; a sign negates the 32-bit result.
        auto bits = static_cast<std::uint32_t>(magnitude);
        if (negative)
            bits = 0u - bits;
        return static_cast<std::int32_t>(bits);
    }
    if (negative)
        return static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude));
    if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(magnitude);
}

} // namespace platform::ini
