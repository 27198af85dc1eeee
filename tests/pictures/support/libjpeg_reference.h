#pragma once

// libjpeg itself, writing test files to memory.

#include <QByteArray>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace libjpeg_reference {

// A compressor writing to memory; set `info` up, write, finish, take bytes().
class MemoryWriter {
public:
    MemoryWriter()
    {
        info.err = jpeg_std_error(&errors_);
        jpeg_create_compress(&info);
        jpeg_mem_dest(&info, &buffer_, &size_);
    }
    ~MemoryWriter()
    {
        jpeg_destroy_compress(&info);
        std::free(buffer_);
    }
    MemoryWriter(const MemoryWriter&) = delete;
    MemoryWriter& operator=(const MemoryWriter&) = delete;

    QByteArray bytes() const { return QByteArray(reinterpret_cast<const char*>(buffer_), qsizetype(size_)); }

    jpeg_compress_struct info {};

private:
    jpeg_error_mgr errors_ {};
    unsigned char* buffer_ = nullptr;
    unsigned long size_ = 0;
};

} // namespace libjpeg_reference
