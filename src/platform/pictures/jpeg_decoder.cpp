#include "platform/pictures/jpeg_decoder.h"

#include "platform/picture_text.h"
#include "platform/pictures/decode_failure.h"
#include "platform/pictures/exif_orientation.h"
#include "platform/pictures/picture_limits.h"
#include "platform/pictures/working_memory_gate.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <new>
#include <optional>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

namespace platform::pictures {

namespace {

// NOTE: libjpeg's working memory (coefficient buffers of progressive files are
// kept at full size whatever the output scale) is capped separately from the
// output picture; past this libjpeg stops with "insufficient memory". A
// 48-megapixel progressive photo without colour subsampling needs 288 MB.
constexpr long kMaxLibjpegMemory = 320l * 1024 * 1024;
// A progressive file keeps every coefficient of the whole picture, two bytes
// for each of its 64 a block, however small it is shown, and each scan goes
// over all of them: the buffer, not the output, is what such a file costs.
// Real photos hold far more than a byte of data for every 64 bytes of
// coefficients (a third of a bit a pixel); a header patched to a larger size
// does not, so the buffer may take this much for each byte of the file, and
// this much whatever the file holds.
constexpr qint64 kCoefficientBytesPerFileByte = 64;
constexpr qint64 kCoefficientBytesAlwaysAllowed = 96ll * 1024 * 1024;
// Arithmetic coding writes a block of one colour in a fraction of a bit, so
// its files may claim more pixels a byte; but not without end, as every
// claimed block is still decoded.
constexpr qint64 kArithmeticPixelsPerFileByte = 4096;
// A progressive file with thousands of tiny scans takes minutes to decode;
// real encoders write a dozen.
constexpr int kMaxProgressiveScans = 500;

constexpr int kExifMarker = JPEG_APP0 + 1;

// Everything the decode touches after setjmp lives here, on the heap, so that
// a longjmp back from libjpeg leaves nothing in an undefined state.
struct JpegSession {
    jpeg_decompress_struct info {};
    jpeg_error_mgr errors {};
    jpeg_progress_mgr progress {};
    std::jmp_buf escape {};
    char message[JMSG_LENGTH_MAX] = {};
    bool created = false;
    bool dataRanOut = false; // libjpeg has met the end of the bytes and pads from here on
    QImage image;
    std::vector<JSAMPLE> cmykRow;
    // The coefficient buffer's share of the working memory, held until
    // libjpeg is done.
    std::optional<WorkingMemoryGate::Share> coefficientShare;
};

void jumpBackOnError(j_common_ptr common)
{
    auto* session = static_cast<JpegSession*>(common->client_data);
    (*common->err->format_message)(common, session->message);
    std::longjmp(session->escape, 1);
}

// Warnings (corrupt data, premature end of file) are not fatal: libjpeg goes
// on and fills what is missing, which shows the part of the picture it read.
void ignoreMessage(j_common_ptr)
{
}

// Notes when the source has run out: from then on libjpeg only pads.
void noteWarning(j_common_ptr common, int level)
{
    if (level < 0 && common->err->msg_code == JWRN_JPEG_EOF)
        static_cast<JpegSession*>(common->client_data)->dataRanOut = true;
}

// The grey libjpeg gives the blocks a file cut short lacks.
constexpr QRgb kMissingDataGrey = 0xff808080;

// Called by libjpeg as it goes: stops files with too many scans.
void watchProgress(j_common_ptr common)
{
    auto* info = reinterpret_cast<j_decompress_ptr>(common);
    if (info->is_decompressor && info->input_scan_number > kMaxProgressiveScans) {
        auto* session = static_cast<JpegSession*>(common->client_data);
        std::snprintf(session->message, sizeof session->message, "more than %d progressive scans",
                      kMaxProgressiveScans);
        std::longjmp(session->escape, 1);
    }
}

// The bytes libjpeg allocates for the coefficients of a multi-scan file:
// every component's blocks, padded to whole MCUs.
qint64 coefficientBufferBytes(const jpeg_decompress_struct& info)
{
    qint64 bytes = 0;
    for (int index = 0; index < info.num_components; ++index) {
        const jpeg_component_info& component = info.comp_info[index];
        const qint64 across = (qint64(component.width_in_blocks) + component.h_samp_factor - 1) /
            component.h_samp_factor * component.h_samp_factor;
        const qint64 down = (qint64(component.height_in_blocks) + component.v_samp_factor - 1) /
            component.v_samp_factor * component.v_samp_factor;
        bytes += across * down * qint64(sizeof(JBLOCK));
    }
    return bytes;
}

void requireCoefficientBudget(const jpeg_decompress_struct& info, qint64 fileBytes)
{
    const qint64 needed = coefficientBufferBytes(info);
    if (needed <= std::max(kCoefficientBytesAlwaysAllowed, fileBytes * kCoefficientBytesPerFileByte))
        return;
    throw DecodeFailure(PictureText::tr("damaged JPEG data: the header claims %1×%2 pixels, far more than a "
                                        "progressive file of %3 bytes can hold (the file is cut short or damaged)")
                            .arg(info.image_width)
                            .arg(info.image_height)
                            .arg(fileBytes));
}

int readOrientation(const jpeg_decompress_struct& info)
{
    for (jpeg_saved_marker_ptr marker = info.marker_list; marker != nullptr; marker = marker->next) {
        if (marker->marker == kExifMarker)
            return exifOrientation(marker->data, marker->data_length);
    }
    return 1;
}

// Adobe writes CMYK inverted (0 = full ink); everyone else writes it plain.
void cmykRowToRgb32(const JSAMPLE* cmyk, QRgb* out, JDIMENSION width, bool inverted)
{
    for (JDIMENSION x = 0; x < width; ++x, cmyk += 4) {
        int c = cmyk[0], m = cmyk[1], y = cmyk[2], k = cmyk[3];
        if (!inverted) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        out[x] = qRgb(c * k / 255, m * k / 255, y * k / 255);
    }
}

// Runs libjpeg. Returns false with session.message set when libjpeg failed.
// NOTE: this function holds no objects with destructors of its own, because a
// longjmp into it skips them; all state is in the session.
bool runLibjpeg(JpegSession& session, const QByteArray& bytes, QSize shownSize, const DecodeControl& control,
                int& orientation)
{
    jpeg_decompress_struct& info = session.info;
    info.err = jpeg_std_error(&session.errors);
    session.errors.error_exit = jumpBackOnError;
    session.errors.output_message = ignoreMessage;
    session.errors.emit_message = noteWarning;
    info.client_data = &session;
    if (setjmp(session.escape) != 0)
        return false;

    jpeg_create_decompress(&info);
    session.created = true;
    info.mem->max_memory_to_use = kMaxLibjpegMemory;
    session.progress.progress_monitor = watchProgress;
    info.progress = &session.progress;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_save_markers(&info, kExifMarker, 0xffff);
    jpeg_read_header(&info, TRUE);

    orientation = readOrientation(info);
    QSize upright(int(info.image_width), int(info.image_height));
    if (orientationSwapsAxes(orientation))
        upright.transpose();
    info.scale_num = unsigned(chooseDctScaleEighths(upright, shownSize));
    info.scale_denom = 8;

    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRA;
#else
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_ARGB;
#endif
    jpeg_calc_output_dimensions(&info);
    requirePixelBudget(info.output_width, info.output_height);
    // Every 8×8 block of every component takes at least one bit, but with
    // arithmetic coding, which no camera writes.
    requireDataForClaimedSize(info.image_width, info.image_height, bytes.size(), "JPEG",
                              info.arith_code ? kArithmeticPixelsPerFileByte : kMaxPixelsPerFileByte);
    requireShownBudget(info.output_width, info.output_height, shownSize);
    if (jpeg_has_multiple_scans(&info)) {
        requireCoefficientBudget(info, bytes.size());
        if (control.workingMemory != nullptr)
            session.coefficientShare.emplace(*control.workingMemory, coefficientBufferBytes(info));
    }

    session.image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
    if (session.image.isNull())
        throw DecodeFailure(PictureText::tr("not enough memory for the picture"));
    if (cmyk)
        session.cmykRow.resize(std::size_t(info.output_width) * 4);

    jpeg_start_decompress(&info);
    // A single-scan file is read as its rows are drawn. Once its bytes have
    // run out, the band being drawn and the one libjpeg may have read ahead
    // are finished, and the rows below are given libjpeg's grey directly:
    // padding a header's made-up height row by row would cost seconds.
    const bool readAsDrawn = !jpeg_has_multiple_scans(&info);
    const JDIMENSION band = JDIMENSION(std::max(1, info.max_v_samp_factor * info.min_DCT_scaled_size));
    JDIMENSION stopAt = info.output_height;
    while (info.output_scanline < stopAt) {
        if (readAsDrawn && session.dataRanOut && stopAt == info.output_height)
            stopAt = std::min(info.output_height, (info.output_scanline / band + 2) * band);
        const int y = int(info.output_scanline);
        auto* target = reinterpret_cast<QRgb*>(session.image.scanLine(y));
        JSAMPROW row = cmyk ? session.cmykRow.data() : reinterpret_cast<JSAMPROW>(target);
        if (jpeg_read_scanlines(&info, &row, 1) != 1)
            break;
        if (cmyk)
            cmykRowToRgb32(row, target, info.output_width, info.saw_Adobe_marker);
    }
    for (int y = int(info.output_scanline); y < int(info.output_height); ++y) {
        auto* target = reinterpret_cast<QRgb*>(session.image.scanLine(y));
        std::fill(target, target + info.output_width, kMissingDataGrey);
    }
    // NOTE: a short file has already been padded by libjpeg with a warning;
    // abort rather than finish so that the missing tail is not an error.
    jpeg_abort_decompress(&info);
    return true;
}

} // namespace

int chooseDctScaleEighths(QSize uprightSize, QSize shownSize)
{
    if (shownSize.isEmpty() || uprightSize.isEmpty())
        return 8;
    for (int eighths = 1; eighths < 8; ++eighths) {
        // libjpeg rounds scaled dimensions up.
        const qint64 width = (qint64(uprightSize.width()) * eighths + 7) / 8;
        const qint64 height = (qint64(uprightSize.height()) * eighths + 7) / 8;
        if (width >= shownSize.width() && height >= shownSize.height())
            return eighths;
    }
    return 8;
}

Picture decodeJpeg(const QByteArray& bytes, QSize shownSize, const DecodeControl& control)
{
    auto session = std::make_unique<JpegSession>();
    int orientation = 1;
    bool decoded = false;
    try {
        decoded = runLibjpeg(*session, bytes, shownSize, control, orientation);
    } catch (...) {
        // Thrown between libjpeg calls (the pixel budget), never from inside libjpeg.
        if (session->created)
            jpeg_destroy_decompress(&session->info);
        throw;
    }
    const bool reduced = decoded && session->info.scale_num < session->info.scale_denom;
    if (session->created)
        jpeg_destroy_decompress(&session->info);
    session->coefficientShare.reset();
    if (!decoded) {
        const QString message = QString::fromLocal8Bit(session->message);
        if (session->errors.msg_code == JERR_BAD_PRECISION)
            throw DecodeFailure(PictureText::tr("unsupported JPEG: %1").arg(message));
        throw DecodeFailure(PictureText::tr("damaged JPEG data: %1").arg(message));
    }

    Picture picture;
    picture.pixels = applyExifOrientation(session->image, orientation);
    picture.reduced = reduced;
    return picture;
}

} // namespace platform::pictures
