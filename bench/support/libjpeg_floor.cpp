/*
 * Reads a whole JPEG into memory and has libjpeg decode it, one scanline at a time, into a pixel
 * buffer that is dropped on return. A file that cannot be opened gives 0.
 */
#include "support/libjpeg_floor.h"

#include <QFile>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace bench {

int decodeAtOneEighth(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray bytes = file.readAll();

    jpeg_decompress_struct info {};
    jpeg_error_mgr errors {};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // The scale and colour space go between reading the header, which sets the defaults, and
    // starting, which fixes the output size: a photo 4000 pixels wide comes out 500 wide.
    info.scale_num = 1;
    info.scale_denom = 8;
    info.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&info);
    // BGRA takes four bytes a pixel, hence the 4 here and in the row offset.
    std::vector<JSAMPLE> pixels(std::size_t(info.output_width) * info.output_height * 4);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels.data() + std::size_t(info.output_scanline) * info.output_width * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    const int width = int(info.output_width);
    jpeg_destroy_decompress(&info);
    return width;
}

} // namespace bench
