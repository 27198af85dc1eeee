#pragma once

namespace make_demo {

class IniDocument;

// The texts and numbers of [Main] that are not pictures: the font of the
// information screen, the three verdicts and the size of the catalogue.
void writeScreenTexts(IniDocument& ini, int categoryCount);

// [Game1] to [Game4]: what each game is about, and its length and time limits.
void writeGameSections(IniDocument& ini);

} // namespace make_demo
