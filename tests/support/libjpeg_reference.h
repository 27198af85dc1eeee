#pragma once

// libjpeg itself, as the reference our JPEG decoding is held to: writing test
// files to memory, reading pictures at 1/8 scale, and handing its reading of
// the headers to our own 1/8 scale decoder. Shared by the tests and the
// differential fuzzer.

#include "platform/pictures/jpeg_eighth_scale.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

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

    jpeg_compress_struct info{};

private:
    jpeg_error_mgr errors_{};
    unsigned char* buffer_ = nullptr;
    unsigned long size_ = 0;
};

// A decompressor whose errors jump back to `escape`, which the caller sets
// with setjmp before any call that may fail (jpeg_mem_src included: it
// refuses empty data). Kept on the heap with all it writes, so that a jump
// back leaves no local variable changed since the setjmp.
struct Reader {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    std::jmp_buf escape{};
    QImage image;

    Reader()
    {
        info.err = jpeg_std_error(&errors);
        errors.error_exit = [](j_common_ptr common) {
            std::longjmp(static_cast<Reader*>(common->client_data)->escape, 1);
        };
        errors.output_message = [](j_common_ptr) {};
        info.client_data = this;
        jpeg_create_decompress(&info);
    }
    ~Reader() { jpeg_destroy_decompress(&info); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
};

// Reads the headers and sets 1/8 scale, as our decoder's caller does. False
// for pictures of more than `maxPixels`.
inline bool readHeaderAtEighth(Reader& reader, const QByteArray& bytes, std::uint64_t maxPixels)
{
    jpeg_mem_src(&reader.info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&reader.info, TRUE) != JPEG_HEADER_OK)
        return false;
    if (std::uint64_t(reader.info.image_width) * reader.info.image_height > maxPixels)
        return false;
    reader.info.scale_num = 1;
    reader.info.scale_denom = 8;
    reader.info.out_color_space = JCS_EXT_BGRA;
    jpeg_calc_output_dimensions(&reader.info);
    return true;
}

constexpr std::uint64_t kAnySize = UINT64_MAX;

// libjpeg's own picture at 1/8 scale, or nothing where libjpeg gives up.
inline std::optional<QImage> libjpegAtEighth(const QByteArray& bytes, std::uint64_t maxPixels = kAnySize)
{
    const auto reader = std::make_unique<Reader>();
    if (setjmp(reader->escape) != 0 || !readHeaderAtEighth(*reader, bytes, maxPixels))
        return std::nullopt;
    jpeg_start_decompress(&reader->info);
    reader->image = QImage(int(reader->info.output_width), int(reader->info.output_height), QImage::Format_RGB32);
    while (reader->info.output_scanline < reader->info.output_height) {
        JSAMPROW row = reader->image.scanLine(int(reader->info.output_scanline));
        jpeg_read_scanlines(&reader->info, &row, 1);
    }
    jpeg_abort_decompress(&reader->info);
    return reader->image;
}

// Our 1/8 scale decoder alone, or nothing where it leaves the file to libjpeg.
inline std::optional<QImage> ourDecoderAtEighth(const QByteArray& bytes, platform::pictures::jpeg::SplitScan split,
                                                std::uint64_t maxPixels = kAnySize)
{
    const auto reader = std::make_unique<Reader>();
    if (setjmp(reader->escape) != 0 || !readHeaderAtEighth(*reader, bytes, maxPixels))
        return std::nullopt;
    return platform::pictures::decodeAtEighthScale(reader->info, reader->info.src->next_input_byte,
                                                   reader->info.src->bytes_in_buffer, split);
}

// The first pixel where two pictures differ, for a readable failure; empty
// when they are the same.
inline std::string firstDifference(const QImage& ours, const QImage& theirs)
{
    if (ours.size() != theirs.size())
        return "sizes differ";
    for (int y = 0; y < ours.height(); ++y)
        for (int x = 0; x < ours.width(); ++x)
            if (ours.pixel(x, y) != theirs.pixel(x, y))
                return QStringLiteral("(%1, %2): %3 against libjpeg's %4")
                    .arg(x)
                    .arg(y)
                    .arg(ours.pixel(x, y), 8, 16)
                    .arg(theirs.pixel(x, y), 8, 16)
                    .toStdString();
    return {};
}

} // namespace libjpeg_reference
