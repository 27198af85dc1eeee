#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>
#include <vector>

namespace catalogue {

// Game.ini as lines of bytes, edited in place: the one writer of the editor,
// the catalogue builder and the demo generator. Lines that no edit touches keep
// their bytes and their line ends, so opening and saving an unchanged file
// gives the same file, and one edit changes only its own line. Sections and
// keys are found through the game's own reader (first section of a name,
// first key of a name, names without regard to case), so the editor changes
// exactly the value the game reads. New lines end in CR LF; new text is
// Windows-1251, or UTF-8 in a file that starts with a UTF-8 byte-order mark
// (the game reads such a file as UTF-8).
class IniText {
public:
    IniText() = default;
    explicit IniText(const QByteArray& bytes);

    QByteArray bytes() const;
    bool isUtf8() const { return utf8_; }

    std::optional<QString> value(const QString& section, const QString& key) const;
    bool hasSection(const QString& section) const;

    // Sets the value of the key the game reads, appending the key to the
    // section (and the section to the file) when missing. Returns false and
    // changes nothing when the text cannot be encoded.
    bool setValue(const QString& section, const QString& key, const QString& value);
    // Removes every line of the key in the section the game reads.
    void removeKey(const QString& section, const QString& key);
    // Removes the section the game reads, from its header to the next one.
    void removeSection(const QString& section);

    // A comment line ";tag=text" right below a section header: a place for
    // what only the editor reads (a category's name), invisible to the game.
    std::optional<QString> commentValue(const QString& section, const QString& tag) const;
    bool setCommentValue(const QString& section, const QString& tag, const QString& value);
    // commentValue() of every section the game reads, in one pass over the
    // lines, by the section's name case-folded (QString::toCaseFolded()).
    QHash<QString, QString> commentValues(const QString& tag) const;
    // The same read straight from a file's bytes, without keeping its lines.
    static QHash<QString, QString> commentValues(const QByteArray& bytes, const QString& tag);

private:
    // How a line ends: a few bits rather than bytes of its own, so a large
    // file costs little more than its text.
    enum class LineEnd : unsigned char { None, CrLf, Lf, Cr };
    struct Line {
        QByteArray text; // without its line end
        LineEnd end = LineEnd::None; // None for a last line without one
    };
    // 0-based index range [header, end) of the section the game reads; nullopt when missing.
    struct SectionSpan {
        int header = 0;
        int end = 0;
    };

    std::optional<SectionSpan> findSection(const QString& section) const;
    std::vector<int> keyLines(const SectionSpan& span, const QString& key) const;
    std::optional<QByteArray> encode(const QString& text) const;
    QString decode(const QByteArray& bytes) const;
    void insertLine(int index, const QByteArray& text);
    void removeLines(int first, int count);
    int appendSection(const QString& section);

    // Builds the index of sections below when it is missing.
    void ensureIndex() const;

    std::vector<Line> lines_;
    bool utf8_ = false;
    // The header line of each section in file order, and the first section
    // of each name (case-folded) by its place among them: built on first use
    // and kept up to date as key lines come and go, so that an edit finds its
    // section at once however large the file. A header added or removed
    // drops it, to be built again when next needed.
    mutable std::vector<int> headers_;
    mutable QHash<QString, int> firstOfName_;
    mutable bool indexed_ = false;
};

} // namespace catalogue
