#pragma once

#include <QString>
#include <functional>

namespace build_catalogue {

struct BuildOptions {
    QString sourceFolder; // one subfolder per category
    QString outputFolder; // receives Game.ini and Pictures/
    // A Game.ini whose skin the output gets: a copy of it with the catalogue
    // replaced, and the pictures its [Main] keys name copied under
    // Pictures/Skin. Empty for a Game.ini with the catalogue alone.
    QString skinIni;
    bool force = false; // write into a non-empty folder, over existing files
    // Pictures are made square by cutting their middle out, or with `fit` by
    // keeping them whole and padding them with the skin background's colour.
    bool fit = false;
    // A new game rather than a merge into an existing one: it gets the
    // settings of a new game folder that its skin leaves out.
    bool newGame = false;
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
