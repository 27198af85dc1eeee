#pragma once

#include <QCoreApplication>

namespace build_catalogue {

// The translation context of the catalogue builder's messages and help
// (BuilderText::tr).
struct BuilderText {
    Q_DECLARE_TR_FUNCTIONS(BuilderText)
};

} // namespace build_catalogue
