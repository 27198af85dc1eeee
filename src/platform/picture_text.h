#pragma once

#include <QCoreApplication>

namespace platform {

// The translation context of the picture loader's messages: why a picture
// cannot be loaded, in the user's language (PictureText::tr).
struct PictureText {
    Q_DECLARE_TR_FUNCTIONS(PictureText)
};

} // namespace platform
