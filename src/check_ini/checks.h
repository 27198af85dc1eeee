#pragma once

#include "catalogue_view.h"
#include "finding.h"

#include "platform/ini_file.h"

#include <QByteArray>
#include <QString>

namespace check_ini {

// Everything one check needs to know about the file being checked.
struct CheckInput {
    const QByteArray& bytes;
    const platform::ini::Document& ini;
    const CatalogueView& catalogue;
    QString workingFolder; // where relative picture paths resolve, as for the game started there
};

void checkFixedKeys(const CheckInput& input, Findings& findings);
void checkGameSettings(const CheckInput& input, Findings& findings);
void checkAccessSettings(const CheckInput& input, Findings& findings);
void checkCatalogueKeys(const CheckInput& input, Findings& findings);
void checkGameNeeds(const CheckInput& input, Findings& findings);
void checkPictures(const CheckInput& input, Findings& findings);
void checkSounds(const CheckInput& input, Findings& findings);
void checkLayout(const CheckInput& input, Findings& findings);
void checkEncoding(const CheckInput& input, Findings& findings);

} // namespace check_ini
