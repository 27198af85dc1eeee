#pragma once

#include <QString>
#include <functional>

namespace build_catalogue {

struct BuildOptions {
    QString sourceFolder;  // one subfolder per category
    QString outputFolder;  // receives Game.ini and Pictures/
    QString mergeIni;      // an existing Game.ini to copy with the new catalogue; empty for none
    bool force = false;    // write into a non-empty folder, over existing files
};

struct BuildSummary {
    // 0 everything written; 1 written, but some pictures were skipped;
    // 2 nothing written.
    int status = 2;
    int categories = 0;
    int pictures = 0;
    int skipped = 0;
};

// Progress lines and messages for the person running the build.
using MessageSink = std::function<void(const QString&)>;

BuildSummary buildCatalogue(const BuildOptions& options, const MessageSink& tell);

} // namespace build_catalogue
