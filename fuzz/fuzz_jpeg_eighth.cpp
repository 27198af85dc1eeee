// Differential: wherever our 1/8 scale decoder reads a file, on one thread or
// split, its picture must be libjpeg's to the bit.
#include "platform/pictures/jpeg_eighth_scale.h"

#include <QImage>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include <jpeglib.h>

namespace {

using platform::pictures::jpeg::SplitScan;

struct Reader {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    std::jmp_buf escape{};

    Reader()
    {
        info.err = jpeg_std_error(&errors);
        errors.error_exit = [](j_common_ptr common) { std::longjmp(static_cast<Reader*>(common->client_data)->escape, 1); };
        errors.output_message = [](j_common_ptr) {};
        info.client_data = this;
        jpeg_create_decompress(&info);
    }
    ~Reader() { jpeg_destroy_decompress(&info); }
};

// Reads the headers and sets 1/8 scale; false where libjpeg refuses them or
// the picture is too large to be worth fuzzing. Runs under the caller's
// setjmp: libjpeg refuses even empty data by jumping back.
bool readHeader(Reader& reader, const std::uint8_t* data, std::size_t size)
{
    jpeg_mem_src(&reader.info, data, (unsigned long)size);
    if (jpeg_read_header(&reader.info, TRUE) != JPEG_HEADER_OK)
        return false;
    if (std::uint64_t(reader.info.image_width) * reader.info.image_height > 4096u * 4096u)
        return false;
    reader.info.scale_num = 1;
    reader.info.scale_denom = 8;
    reader.info.out_color_space = JCS_EXT_BGRA;
    jpeg_calc_output_dimensions(&reader.info);
    return true;
}

std::optional<QImage> ours(const std::uint8_t* data, std::size_t size, SplitScan split)
{
    Reader reader;
    if (setjmp(reader.escape) != 0 || !readHeader(reader, data, size))
        return std::nullopt;
    return platform::pictures::decodeAtEighthScale(reader.info, reader.info.src->next_input_byte,
                                                   reader.info.src->bytes_in_buffer, split);
}

std::optional<QImage> libjpegs(const std::uint8_t* data, std::size_t size)
{
    Reader reader;
    QImage image;
    if (setjmp(reader.escape) != 0 || !readHeader(reader, data, size))
        return std::nullopt;
    jpeg_start_decompress(&reader.info);
    image = QImage(int(reader.info.output_width), int(reader.info.output_height), QImage::Format_RGB32);
    while (reader.info.output_scanline < reader.info.output_height) {
        JSAMPROW row = image.scanLine(int(reader.info.output_scanline));
        jpeg_read_scanlines(&reader.info, &row, 1);
    }
    jpeg_abort_decompress(&reader.info);
    return image;
}

void printFirstDifference(const QImage& mine, const QImage& theirs)
{
    std::fprintf(stderr, "ours %dx%d, libjpeg's %dx%d\n", mine.width(), mine.height(), theirs.width(), theirs.height());
    if (mine.size() != theirs.size())
        return;
    for (int y = 0; y < mine.height(); ++y)
        for (int x = 0; x < mine.width(); ++x)
            if (mine.pixel(x, y) != theirs.pixel(x, y)) {
                std::fprintf(stderr, "first at (%d, %d): %08x against %08x\n", x, y, mine.pixel(x, y), theirs.pixel(x, y));
                return;
            }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    for (SplitScan split : {SplitScan::never, SplitScan::always}) {
        const std::optional<QImage> mine = ours(data, size, split);
        if (!mine)
            continue;
        const std::optional<QImage> theirs = libjpegs(data, size);
        if (!theirs || *mine != *theirs) {
            std::fprintf(stderr, "our 1/8 scale picture differs from libjpeg's (%s)\n",
                         split == SplitScan::always ? "split" : "one thread");
            if (theirs)
                printFirstDifference(*mine, *theirs);
            std::abort();
        }
    }
    return 0;
}
