#pragma once

#include "catalogue/ini_text.h"

#include <QByteArray>
#include <QString>

namespace make_demo {

// Collects Game.ini section by section, in the order the keys are added, and
// turns it into the bytes the game reads: Windows-1251 text with CRLF line
// ends and a blank line between sections.
class IniDocument {
public:
    void beginSection(const QString& name) { section_ = name; }
    // Throws GenerationError naming a key or value that has no Windows-1251 form.
    void setValue(const QString& key, const QString& value);
    void setValue(const QString& key, int value);

    QByteArray toCp1251() const { return text_.bytes(); }

private:
    catalogue::IniText text_;
    QString section_;
};

} // namespace make_demo
