#pragma once

#include <QByteArray>

namespace platform::pictures {

// Walks the records of a WMF file before libwmf plays it, and throws
// DecodeFailure when a record runs past the file or claims more points or
// characters than it holds. libwmf trusts these counts, and a file lying
// about them makes it read and write past its buffers.
void checkWmfRecords(const QByteArray& bytes);

} // namespace platform::pictures
