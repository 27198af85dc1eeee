#pragma once

#include "ini_document.h"

#include <QByteArray>
#include <QString>

namespace make_demo {

// The demo's answer to a choice, synthesised like its pictures: a short
// rising chime for a right choice and a soft low tone for a wrong one, as
// 16-bit mono WAV files, well below full scale.
QByteArray rightChimeWav();
QByteArray wrongToneWav();

// Writes both under demoFolder/Sounds/ and names them in [Main] (the section
// being written), with Feedback=1: the demo answers every choice with its
// sound and a brief mark. Throws GenerationError when a file cannot be written.
void writeAnswerSounds(const QString& demoFolder, IniDocument& ini);

} // namespace make_demo
