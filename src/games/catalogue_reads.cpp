/*
 * Connects the rules' interfaces for ini values and random numbers to the main window and its
 * generator, passing arguments and results through unchanged. The adapters hold only references,
 * so the window and generator must outlive them.
 */
#include "games/catalogue_reads.h"

#include "app/t_main.h"
#include "rules/game_ini_keys.h"

int WindowIni::integer(const QString& section, const QString& key) const
{
    return window_.GetINIInteger(section, key);
}

QString WindowIni::text(const QString& section, const QString& key) const
{
    return window_.GetINIString(section, key);
}

int WindowRandom::below(int n)
{
    return random_.below(n);
}

QString itemPictureFile(const T_Main& window, int category, int item)
{
    return window.GetINIString(rules::keys::categorySection(category), rules::keys::itemFileKey(item));
}
