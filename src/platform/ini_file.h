#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace platform::ini {

// One "key=value" line, with the key trimmed and the value as the profile API
// returns it (trimmed, one pair of enclosing quotes dropped, cut to 2047
// characters).
struct Entry {
    QString key;
    QString value;
    qint64 line = 0; // 1-based line number in the file
};

struct Section {
    QString name;
    qint64 line = 0;
    std::vector<Entry> entries; // in file order, duplicates kept
};

// A whole INI file parsed by the rules of the Windows profile API
// (GetPrivateProfileStringA). Lookups follow Windows: names match without
// regard to case, only the first section of a name is searched and the first
// of two equal keys wins. The bytes are Windows-1251, or UTF-8 after a UTF-8
// byte-order mark. Key lines before the first section are dropped.
class Document {
public:
    static Document parse(const QByteArray& bytes);

    const std::vector<Section>& sections() const { return sections_; }
    // The first section of a name, the only one the profile API searches;
    // nullptr when there is none. Found through an index, so reading a
    // catalogue of many sections costs no more than the sections themselves.
    const Section* firstSection(const QString& name) const;
    std::optional<QString> value(const QString& section, const QString& key) const;

private:
    std::vector<Section> sections_;
    QHash<QString, std::size_t> firstByFoldedName_; // index into sections_
};

// A whole INI file kept as its bytes, with the place of the first section of
// each name: a value is found by reading that section's lines alone, with the
// answers of Document. It costs little more than the file itself, where a
// Document costs several times the file: for a program that keeps a large
// catalogue at hand while it plays.
class IndexedFile {
public:
    static IndexedFile parse(QByteArray bytes);
    // The file at `path` read on the side, to choose work to do ahead or to
    // name what is played, apart from the window's Game.ini values. nullopt
    // when it cannot be read or is not an ordinary file of at most
    // kLargestGameIniBytes.
    static std::optional<IndexedFile> readOnTheSide(const QString& path);

    std::optional<QString> value(const QString& section, const QString& key) const;
    // Calls visit(key, value) for each entry of the first section of the
    // name, in file order, duplicates included.
    template <typename Visit> void forEachEntry(const QString& section, Visit&& visit) const
    {
        visitEntries(section, [&](const QString& key, const QString& value) {
            visit(key, value);
            return true;
        });
    }

private:
    struct Span {
        qsizetype begin = 0; // the line after the section's header
        qsizetype end = 0; // the next section's header, or the end
    };
    // visit returns false to stop.
    void visitEntries(const QString& section,
                      const std::function<bool(const QString& key, const QString& value)>& visit) const;

    QByteArray bytes_;
    QHash<QString, Span> firstByFoldedName_;
};

// The first entry of each key of one section, found at once by its name (as
// Document::value finds it, without regard to case): for a reader that looks
// up many keys of one large section, such as the items of a catalogue's
// category. Built in one pass over the section, which must outlive it.
class SectionIndex {
public:
    explicit SectionIndex(const Section* section);
    const Entry* entry(const QString& key) const;
    std::optional<QString> value(const QString& key) const;

private:
    QHash<QString, const Entry*> firstByFoldedKey_;
};

// The name of the section a line opens, or nullopt when it opens none. A line
// opens a section when its first non-blank character is '['; the name runs to
// the first ']', or to the end of the line when there is none, and is trimmed
// of blanks. Text after the ']' is ignored.
std::optional<QByteArrayView> sectionName(QByteArrayView line);

// Reads the file afresh and returns one value; nullopt when the file, the
// section or the key is missing, and when the file is not an ordinary file
// of at most kLargestGameIniBytes.
std::optional<QString> readValue(const QString& filePath, const QString& section, const QString& key);

// Converts a value to a signed 32-bit integer: optional blanks and sign, then
// decimal digits or hexadecimal digits after "$", "x" or "0x". Hexadecimal
// covers all 32 bits ("$FFFFFFFF" is -1). nullopt for anything else, for an
// empty text and for a decimal value out of range.
std::optional<std::int32_t> toInteger(const QString& text);

} // namespace platform::ini
