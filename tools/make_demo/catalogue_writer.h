#pragma once

#include <QString>

namespace make_demo {

class IniDocument;

// Draws every catalogue picture into Pictures/<Category>/ and writes the
// sections that describe the catalogue: [Category] and [Category1] onwards.
void writeCatalogue(const QString& demoFolder, IniDocument& ini);

} // namespace make_demo
