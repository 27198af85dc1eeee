#include "platform/pictures/emf_decoder.h"

#include "platform/pictures/decode_failure.h"

namespace platform::pictures {

// FIXME: metafiles are not drawn yet.
Picture decodeEmf(const QByteArray&, QSize)
{
    throw DecodeFailure(QStringLiteral("metafiles are not supported yet"));
}

} // namespace platform::pictures
