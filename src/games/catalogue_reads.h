#pragma once

#include "app/t_main.h"
#include "games/catalogue.h"
#include "rules/catalogue_needs.h"
#include "rules/game_sources.h"

#include <QString>

// The window as the rules see it: Game.ini read afresh through GetINIInteger
// and GetINIString at every read, and the window's generator.
class WindowIni final : public rules::IniSource {
public:
    explicit WindowIni(const T_Main& window) : window_(window) {}
    int integer(const QString& section, const QString& key) const override;
    QString text(const QString& section, const QString& key) const override;

private:
    const T_Main& window_;
};

class WindowRandom final : public rules::RandomSource {
public:
    explicit WindowRandom(platform::Random& random) : random_(random) {}
    int below(int n) override;

private:
    platform::Random& random_;
};

// Runs one of the rules' draws, draw(ini, random), on the window's Game.ini
// and generator; a catalogue too small for it is reported as a CatalogueError,
// as a picture that cannot be loaded is.
template <typename Draw> auto drawBoard(T_Main& window, Draw draw)
{
    const WindowIni ini(window);
    WindowRandom random(window.random());
    try {
        return draw(ini, random);
    } catch (const rules::CatalogueShortage& shortage) {
        throw CatalogueError(shortage.message());
    }
}

// The picture file of item `item` in category `category`, as written in Game.ini.
QString itemPictureFile(const T_Main& window, int category, int item);
