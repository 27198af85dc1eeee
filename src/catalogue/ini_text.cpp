/*
 * Edits the text of a Game.ini in place, keeping the bytes of lines that an edit does not concern.
 * The file is held as lines, each with its own line end, and joined again by bytes(). Section
 * lookups use an index of header lines that is built on first need; insertLine and removeLines
 * either shift it or mark it for rebuilding, so changes to the number of lines must go through
 * them. Text is decoded and encoded as UTF-8 or CP1251, depending on whether the file began with
 * the UTF-8 mark.
 */
#include "catalogue/ini_text.h"

#include "platform/cp1251.h"
#include "platform/ini_file.h"

#include <QSet>

#include <algorithm>

namespace catalogue {
namespace {

const QByteArray kUtf8Mark("\xEF\xBB\xBF");

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArray trimBlanks(const QByteArray& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

// The line's kind by the rules of the game's reader.
enum class Kind { Section, Entry, Other };

// Sets `name` for a Section or an Entry and leaves it alone for Other. The name is still in the
// file's encoding, so callers decode it before comparing. Comments are ruled out first, so
// ";Key=1" is not taken for an entry.
Kind kindOf(const QByteArray& text, QByteArray* name)
{
    const QByteArray content = trimBlanks(text);
    if (content.isEmpty() || content.front() == ';')
        return Kind::Other;
    // Section lines exactly as the game's reader takes them.
    if (const auto section = platform::ini::sectionName(content)) {
        *name = section->toByteArray();
        return Kind::Section;
    }
    const qsizetype equals = content.indexOf('=');
    if (equals < 0)
        return Kind::Other;
    *name = trimBlanks(content.first(equals));
    return Kind::Entry;
}

// ";tag=" with blanks allowed around the parts.
std::optional<QByteArray> commentAfterTag(const QByteArray& text, const QByteArray& tag)
{
    const QByteArray content = trimBlanks(text);
    if (!content.startsWith(';'))
        return std::nullopt;
    const qsizetype equals = content.indexOf('=');
    if (equals < 0)
        return std::nullopt;
    // The content starts with ";", so `equals` is at least 1 and the length cannot be negative. ";
    // Tag = x" gives the tag "Tag" and the value "x".
    if (trimBlanks(content.sliced(1, equals - 1)).toLower() != tag.toLower())
        return std::nullopt;
    return trimBlanks(content.sliced(equals + 1));
}

} // namespace

IniText::IniText(const QByteArray& bytes)
{
    utf8_ = bytes.startsWith(kUtf8Mark);
    const qsizetype size = bytes.size();
    qsizetype start = 0;
    while (start < size) {
        qsizetype end = start;
        while (end < size && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        qsizetype next = end;
        LineEnd lineEnd = LineEnd::None;
        if (end < size) {
            // "\r\n" counts as one line end, and a lone "\r" or "\n" as one too: "a\r\nb" becomes
            // "a" with CrLf and "b" with None. A line end at the very end of the file does not
            // start another, empty line.
            const bool crLf = bytes[end] == '\r' && end + 1 < size && bytes[end + 1] == '\n';
            lineEnd = crLf ? LineEnd::CrLf : bytes[end] == '\r' ? LineEnd::Cr : LineEnd::Lf;
            next += crLf ? 2 : 1;
        }
        lines_.push_back({bytes.mid(start, end - start), lineEnd});
        start = next;
    }
}

QByteArray IniText::bytes() const
{
    qsizetype size = 0;
    // Allows two bytes for each line end, the longest there is, so the appends below need no
    // further allocation.
    for (const Line& line : lines_)
        size += line.text.size() + 2;
    QByteArray all;
    all.reserve(size);
    for (const Line& line : lines_) {
        all += line.text;
        if (line.end == LineEnd::CrLf || line.end == LineEnd::Cr)
            all += '\r';
        if (line.end == LineEnd::CrLf || line.end == LineEnd::Lf)
            all += '\n';
    }
    return all;
}

std::optional<QString> IniText::value(const QString& section, const QString& key) const
{
    // Joins and parses the whole text on each call, so reading many values this way is slow on a
    // large file.
    return platform::ini::Document::parse(bytes()).value(section, key);
}

bool IniText::hasSection(const QString& section) const
{
    return findSection(section).has_value();
}

QString IniText::decode(const QByteArray& bytes) const
{
    return utf8_ ? QString::fromUtf8(bytes) : platform::decodeCp1251(bytes);
}

std::optional<QByteArray> IniText::encode(const QString& text) const
{
    // A line break inside a value would split it into lines of their own, so such text is refused.
    // For a CP1251 file, text that cannot be encoded gives an empty result too.
    if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')))
        return std::nullopt;
    if (utf8_)
        return text.toUtf8();
    return platform::encodeCp1251(text);
}

void IniText::ensureIndex() const
{
    if (indexed_)
        return;
    headers_.clear();
    firstOfName_.clear();
    for (int i = 0; i < int(lines_.size()); ++i) {
        QByteArray name;
        QByteArray text = lines_[i].text;
        // With the mark in front, a "[Main]" on the first line would not be recognised as a
        // section.
        if (i == 0 && utf8_)
            text = text.sliced(kUtf8Mark.size());
        if (kindOf(text, &name) != Kind::Section)
            continue;
        QString folded = decode(name).toCaseFolded();
        // Stores the section's place in headers_, not its line number, so line shifts need to be
        // applied to headers_ alone. Of several sections with one name, the first is kept.
        if (!firstOfName_.contains(folded))
            firstOfName_.insert(std::move(folded), int(headers_.size()));
        headers_.push_back(i);
    }
    indexed_ = true;
}

std::optional<IniText::SectionSpan> IniText::findSection(const QString& section) const
{
    ensureIndex();
    const auto found = firstOfName_.constFind(section.toCaseFolded());
    if (found == firstOfName_.cend())
        return std::nullopt;
    const std::size_t place = std::size_t(*found);
    return SectionSpan {headers_[place], place + 1 < headers_.size() ? headers_[place + 1] : int(lines_.size())};
}

// Line numbers come back in ascending order, with repeated keys included; removeKey relies on that
// order.
std::vector<int> IniText::keyLines(const SectionSpan& span, const QString& key) const
{
    std::vector<int> found;
    for (int i = span.header + 1; i < span.end; ++i) {
        QByteArray name;
        if (kindOf(lines_[i].text, &name) == Kind::Entry && decode(name).compare(key, Qt::CaseInsensitive) == 0)
            found.push_back(i);
    }
    return found;
}

void IniText::insertLine(int index, const QByteArray& text)
{
    // The line before gets a line end if it was the last one without.
    if (index > 0 && lines_[index - 1].end == LineEnd::None)
        lines_[index - 1].end = LineEnd::CrLf;
    lines_.insert(lines_.begin() + index, Line {text, LineEnd::CrLf});
    QByteArray name;
    if (indexed_ && (index == 0 || kindOf(text, &name) == Kind::Section))
        indexed_ = false;
    if (indexed_) {
        // The header that stood at `index` itself has moved down too, hence ">=".
        for (int& header : headers_)
            header += header >= index ? 1 : 0;
    }
}

void IniText::removeLines(int first, int count)
{
    const bool keepsMark = first == 0 && utf8_;
    if (indexed_) {
        const auto removed = [&](int header) { return header >= first && header < first + count; };
        // Losing a header would shift the places stored in firstOfName_, so the index is rebuilt.
        // Otherwise headers below the removed lines just move up by `count`.
        if (first == 0 || std::any_of(headers_.begin(), headers_.end(), removed))
            indexed_ = false;
        for (int& header : headers_)
            header -= header >= first + count ? count : 0;
    }
    lines_.erase(lines_.begin() + first, lines_.begin() + first + count);
    if (keepsMark) {
        // The mark needs a line to live in even when nothing else is left; without it the saved
        // file would be read as CP1251.
        if (lines_.empty())
            lines_.push_back({});
        lines_.front().text.prepend(kUtf8Mark);
    }
}

int IniText::appendSection(const QString& section)
{
    // A blank line between the last section and the new one, as people write it.
    if (!lines_.empty() && !trimBlanks(lines_.back().text).isEmpty() && lines_.back().text != kUtf8Mark)
        insertLine(int(lines_.size()), {});
    // The encoded name is used unchecked, so callers must first make sure that encode(section)
    // succeeds, as setValue and setCommentValue do.
    insertLine(int(lines_.size()), '[' + *encode(section) + ']');
    return int(lines_.size()) - 1;
}

bool IniText::setValue(const QString& section, const QString& key, const QString& value)
{
    const auto encodedValue = encode(value);
    const auto encodedKey = encode(key);
    // All three texts are checked before anything changes, so a false result leaves the file as it
    // was.
    if (!encodedValue || !encodedKey || !encode(section))
        return false;

    std::optional<SectionSpan> span = findSection(section);
    if (!span) {
        const int header = appendSection(section);
        span = SectionSpan {header, header + 1};
    }
    const std::vector<int> existing = keyLines(*span, key);
    // Just the first of several equal keys is changed. Its line end is stored apart from the text
    // and so survives.
    if (!existing.empty()) {
        // Keep the key as written and the blanks around "=", replace the rest.
        QByteArray& text = lines_[existing.front()].text;
        qsizetype valueStart = text.indexOf('=') + 1;
        while (valueStart < text.size() && isBlank(text[valueStart]))
            ++valueStart;
        text = text.first(valueStart) + *encodedValue;
        return true;
    }
    // After the section's last key (or the comments right below its header),
    // so comments and blank lines before the next section stay with it.
    int after = span->header;
    while (after + 1 < span->end && trimBlanks(lines_[after + 1].text).startsWith(';'))
        ++after;
    for (int i = after + 1; i < span->end; ++i) {
        QByteArray name;
        if (kindOf(lines_[i].text, &name) == Kind::Entry)
            after = i;
    }
    insertLine(after + 1, *encodedKey + '=' + *encodedValue);
    return true;
}

void IniText::removeKey(const QString& section, const QString& key)
{
    const std::optional<SectionSpan> span = findSection(section);
    if (!span)
        return;
    const std::vector<int> found = keyLines(*span, key);
    // Goes from the last line to the first, because each removal moves up the lines below it and
    // would make the later numbers wrong.
    for (auto line = found.rbegin(); line != found.rend(); ++line)
        removeLines(*line, 1);
}

void IniText::removeSection(const QString& section)
{
    const std::optional<SectionSpan> span = findSection(section);
    if (!span)
        return;
    // Takes everything up to the next header, including blank lines and comments that stand just
    // above that header.
    removeLines(span->header, span->end - span->header);
    // The blank line that separated the section from the one before goes too.
    if (span->header > 0 && span->header == int(lines_.size()) && trimBlanks(lines_.back().text).isEmpty())
        removeLines(span->header - 1, 1);
}

std::optional<QString> IniText::commentValue(const QString& section, const QString& tag) const
{
    const std::optional<SectionSpan> span = findSection(section);
    if (!span)
        return std::nullopt;
    for (int i = span->header + 1; i < span->end; ++i) {
        if (const auto text = commentAfterTag(lines_[i].text, tag.toLatin1()))
            return decode(*text);
    }
    return std::nullopt;
}

QHash<QString, QString> IniText::commentValues(const QString& tag) const
{
    return commentValues(bytes(), tag);
}

// Collects the tag's value for the whole file in one pass, without building lines or an index. The
// result is keyed by case-folded section names, so look-ups must fold the name too; sections
// without the tag have no entry.
QHash<QString, QString> IniText::commentValues(const QByteArray& bytes, const QString& tag)
{
    const bool utf8 = bytes.startsWith(kUtf8Mark);
    const auto decode = [utf8](const QByteArray& text) {
        return utf8 ? QString::fromUtf8(text) : platform::decodeCp1251(text);
    };
    const QByteArray tagBytes = tag.toLatin1();
    QHash<QString, QString> values;
    QSet<QString> seen;
    QString current;
    bool looking = false; // in the first section of its name, its comment not yet found
    const qsizetype size = bytes.size();
    for (qsizetype start = utf8 ? kUtf8Mark.size() : 0; start < size;) {
        qsizetype end = start;
        while (end < size && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        // A view of the line, copied only when it is looked at closely.
        const QByteArray text = QByteArray::fromRawData(bytes.constData() + start, end - start);
        QByteArray name;
        if (kindOf(text, &name) == Kind::Section) {
            current = decode(name).toCaseFolded();
            // A repeated section is skipped even if the first one had no such comment, which
            // matches commentValue, where the first section of a name is the one searched.
            looking = !seen.contains(current);
            seen.insert(current);
        } else if (looking) {
            if (const auto value = commentAfterTag(text, tagBytes)) {
                values.insert(current, decode(*value));
                looking = false;
            }
        }
        // After a last line without a line end this goes one past the size, which still ends the
        // loop.
        start = end + ((end < size && bytes[end] == '\r' && end + 1 < size && bytes[end + 1] == '\n') ? 2 : 1);
    }
    return values;
}

bool IniText::setCommentValue(const QString& section, const QString& tag, const QString& value)
{
    const auto encodedValue = encode(value);
    if (!encodedValue || !encode(section))
        return false;
    std::optional<SectionSpan> span = findSection(section);
    if (!span) {
        const int header = appendSection(section);
        span = SectionSpan {header, header + 1};
    }
    // An existing comment is replaced as a whole, so "; Tag = old" becomes ";tag=new", with the
    // tag spelled as passed in.
    const QByteArray line = ';' + tag.toLatin1() + '=' + *encodedValue;
    for (int i = span->header + 1; i < span->end; ++i) {
        if (commentAfterTag(lines_[i].text, tag.toLatin1())) {
            lines_[i].text = line;
            return true;
        }
    }
    // A new comment goes directly below the header, above any comments already there.
    insertLine(span->header + 1, line);
    return true;
}

} // namespace catalogue
