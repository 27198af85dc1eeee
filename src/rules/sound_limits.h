#pragma once

#include <QtGlobal>

namespace rules {

// A recorded name is a word or two: the editor keeps no longer sound, and the
// checker warns about one that is. A megabyte holds ten seconds of Ogg or MP3
// many times over, and ten seconds of plain WAV at CD quality does not.
constexpr qint64 kLongestSoundMs = 10'000;
constexpr qint64 kLargestSoundBytes = 1024 * 1024;

} // namespace rules
