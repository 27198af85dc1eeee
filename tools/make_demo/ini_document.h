#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace make_demo {

// Collects Game.ini line by line, in the order the lines are added, and turns
// it into the bytes the game reads: Windows-1251 text with CRLF line ends.
class IniDocument {
public:
    void beginSection(const QString& name);
    void setValue(const QString& key, const QString& value);
    void setValue(const QString& key, int value);

    // Throws GenerationError naming the first line with a character that has
    // no Windows-1251 code.
    QByteArray toCp1251() const;

private:
    QStringList m_lines;
};

} // namespace make_demo
