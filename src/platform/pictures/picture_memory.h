#pragma once

namespace platform::pictures {

// Has every buffer the size of a decoded picture or larger (its pixels, the
// file read for it, a decoder's rows) mapped on its own and given back to the
// system when freed. Called once at the start of a program that decodes
// pictures, before its threads start.
void returnFreedPicturesToTheSystem();

} // namespace platform::pictures
