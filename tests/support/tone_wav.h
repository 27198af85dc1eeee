#pragma once

#include <QByteArray>

// A sine tone as a 16-bit mono WAV file, for tests that play or check sounds.
QByteArray toneWav(double seconds, int hertz = 440, int rate = 22050);
