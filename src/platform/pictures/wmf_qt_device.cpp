/*
 * Turns libwmf's drawing calls into QPainter calls, so that a metafile is recorded in the canvas's
 * QPicture as vectors. installWmfQtDevice() gives libwmf a table of functions and a table for
 * fonts; while the metafile plays, libwmf calls back through them. The callbacks share one
 * WmfCanvas, reached through the API's user_data, which holds the painter, the bounds, the image
 * size and the record of libwmf's memory blocks. Bounds and size must be set before playing,
 * because deviceBegin() builds from them the transform that the later calls draw through. Pens,
 * brushes, fonts and colours are read anew from the device context passed with a call.
 */
#include "platform/pictures/wmf_qt_device.h"

#include "platform/cp1251.h"
#include "platform/pictures/wmf_allocations.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QtEndian>
#include <cmath>

extern "C" {
#include <libwmf/defs.h>
#include <libwmf/ipa.h>
}

namespace platform::pictures {

namespace {

// The caller must set user_data to its canvas after creating the API and before scanning or
// playing; the cast cannot tell a wrong pointer from a right one.
WmfCanvas& canvasOf(wmfAPI* api)
{
    return *static_cast<WmfCanvas*>(api->user_data);
}

QColor colourOf(const wmfRGB& rgb)
{
    return QColor(rgb.r, rgb.g, rgb.b);
}

QPointF pointOf(const wmfD_Coord& coord)
{
    return QPointF(coord.x, coord.y);
}

QRectF rectOf(const wmfD_Coord& topLeft, const wmfD_Coord& bottomRight)
{
    // A record may name its corners in either order; normalizing gives the rectangle a positive
    // width and height.
    return QRectF(pointOf(topLeft), pointOf(bottomRight)).normalized();
}

QPen penOf(const wmfDC* dc)
{
    const wmfPen* pen = dc->pen;
    // One style word holds the line pattern, the end caps and the joins in separate bits, so each
    // part is masked out before it is compared. A null pen returns early, since its colour and
    // width play no part.
    const unsigned style = pen->lopnStyle & PS_STYLE_MASK;
    if (style == PS_NULL)
        return Qt::NoPen;
    QPen qpen(colourOf(pen->lopnColor));
    // NOTE: a zero width means one device pixel however the picture is
    // stretched; Qt calls that a cosmetic pen.
    qpen.setWidthF(pen->width > 0 ? pen->width : 0);
    switch (style) {
    case PS_DASH:
        qpen.setStyle(Qt::DashLine);
        break;
    case PS_DOT:
        qpen.setStyle(Qt::DotLine);
        break;
    case PS_DASHDOT:
        qpen.setStyle(Qt::DashDotLine);
        break;
    case PS_DASHDOTDOT:
        qpen.setStyle(Qt::DashDotDotLine);
        break;
    // Styles without a dash pattern of their own are drawn solid, so an unknown value still gives
    // a visible line.
    default:
        qpen.setStyle(Qt::SolidLine);
        break;
    }
    switch (pen->lopnStyle & PS_ENDCAP_MASK) {
    case PS_ENDCAP_SQUARE:
        qpen.setCapStyle(Qt::SquareCap);
        break;
    case PS_ENDCAP_FLAT:
        qpen.setCapStyle(Qt::FlatCap);
        break;
    default:
        qpen.setCapStyle(Qt::RoundCap);
        break;
    }
    switch (pen->lopnStyle & PS_JOIN_MASK) {
    case PS_JOIN_BEVEL:
        qpen.setJoinStyle(Qt::BevelJoin);
        break;
    case PS_JOIN_MITER:
        qpen.setJoinStyle(Qt::MiterJoin);
        break;
    default:
        qpen.setJoinStyle(Qt::RoundJoin);
        break;
    }
    return qpen;
}

Qt::BrushStyle hatchStyle(unsigned hatch)
{
    // The order follows GDI's hatch numbers 0 to 5, so the number is the index: 4 gives the
    // upright cross. Larger numbers would read past the table and become a solid fill instead.
    static const Qt::BrushStyle kHatches[] = {Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                              Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    return hatch < 6 ? kHatches[hatch] : Qt::SolidPattern;
}

QBrush brushOf(const wmfDC* dc)
{
    const wmfBrush* brush = dc->brush;
    switch (brush->lbStyle) {
    case BS_NULL:
        return Qt::NoBrush;
    case BS_HATCHED:
        return QBrush(colourOf(brush->lbColor), hatchStyle(brush->lbHatch));
    case BS_PATTERN:
    case BS_DIBPATTERN:
    case BS_DIBPATTERNPT:
        // The data is the QImage that bmpRead() made for the pattern. It is null when the bitmap
        // could not be decoded, and the brush then falls back to its plain colour.
        if (brush->bmp.data != nullptr)
            return QBrush(*static_cast<QImage*>(brush->bmp.data));
        return QBrush(colourOf(brush->lbColor));
    default:
        return QBrush(colourOf(brush->lbColor));
    }
}

// Sets pen and brush for a shape; hatches get the background colour behind
// them when the background mode is opaque, as GDI draws them.
void prepareShape(wmfAPI* api, const wmfDC* dc, bool filled)
{
    QPainter& painter = canvasOf(api).painter;
    // The painter keeps its state between callbacks, so pen, brush and background are all set
    // again for each shape; otherwise one left by an earlier record would show through.
    painter.setPen(penOf(dc));
    painter.setBrush(filled ? brushOf(dc) : QBrush(Qt::NoBrush));
    painter.setBackgroundMode(dc->bgmode == OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
    painter.setBackground(colourOf(dc->bgcolor));
}

void deviceNothing(wmfAPI*)
{
}

// Starts the recording and maps metafile units to image pixels. Qt applies the transform set last
// first, so a point is moved to the origin and then scaled: with bounds starting at x = 100, 200
// units wide, and an image 400 pixels wide, x = 150 becomes (150 - 100) * 2 = 100. The divisions
// need bounds with a width and height above zero, which the caller checks before playing.
void deviceBegin(wmfAPI* api)
{
    WmfCanvas& canvas = canvasOf(api);
    canvas.painter.begin(&canvas.recording);
    canvas.painter.setRenderHint(QPainter::Antialiasing);
    canvas.painter.setRenderHint(QPainter::TextAntialiasing);
    canvas.painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF& bounds = canvas.bounds;
    QTransform transform;
    transform.scale(canvas.size.width() / bounds.width(), canvas.size.height() / bounds.height());
    transform.translate(-bounds.left(), -bounds.top());
    canvas.painter.setTransform(transform);
}

// Closes the recording so that its data is complete. When playing stops before this call, the
// caller finds the painter still active and ends it itself.
void deviceEnd(wmfAPI* api)
{
    canvasOf(api).painter.end();
}

// FIXME: flood fills need the pixels under the painter; they are skipped.
void floodFill(wmfAPI*, wmfFlood_t*)
{
}

void drawPixel(wmfAPI* api, wmfDrawPixel_t* pixel)
{
    // A metafile pixel has a size in metafile units, so it is filled as a rectangle and grows or
    // shrinks with the picture.
    canvasOf(api).painter.fillRect(QRectF(pointOf(pixel->pt), QSizeF(pixel->pixel_width, pixel->pixel_height)),
                                   colourOf(pixel->color));
}

// Start and end points are given relative to the ellipse's centre; GDI runs
// arcs counter-clockwise from start to end, as Qt's angles do on screen.
void arcAngles(const wmfDrawArc_t* arc, double& startDegrees, double& sweepDegrees)
{
    // The y values are negated because they grow downwards, while Qt's angles count upwards from
    // the right. A start at (10, 0) is 0 degrees and an end at (0, -10) is 90, a sweep of 90. With
    // the two swapped the difference is -90, and the loop below makes it 270. Equal points give 0,
    // which becomes 360, the whole ellipse.
    startDegrees = std::atan2(-arc->start.y, arc->start.x) * 180.0 / M_PI;
    const double end = std::atan2(-arc->end.y, arc->end.x) * 180.0 / M_PI;
    sweepDegrees = end - startDegrees;
    while (sweepDegrees <= 0)
        sweepDegrees += 360.0;
}

// Open arcs are only stroked; pies and chords are closed and filled.
enum class ArcKind { Open, Pie, Chord };

void drawArcShape(wmfAPI* api, wmfDrawArc_t* arc, ArcKind kind)
{
    prepareShape(api, arc->dc, kind != ArcKind::Open);
    const QRectF rect = rectOf(arc->TL, arc->BR);
    double start = 0, sweep = 0;
    arcAngles(arc, start, sweep);
    QPainterPath path;
    // Starting at the centre makes arcTo() add the line out to the curve, and closing the path
    // adds the line back. The other kinds start on the curve itself, so closing a chord draws one
    // straight line between its ends.
    if (kind == ArcKind::Pie)
        path.moveTo(rect.center());
    else
        path.arcMoveTo(rect, start);
    path.arcTo(rect, start, sweep);
    if (kind != ArcKind::Open)
        path.closeSubpath();
    canvasOf(api).painter.drawPath(path);
}

void drawPie(wmfAPI* api, wmfDrawArc_t* arc)
{
    drawArcShape(api, arc, ArcKind::Pie);
}
void drawChord(wmfAPI* api, wmfDrawArc_t* arc)
{
    drawArcShape(api, arc, ArcKind::Chord);
}
void drawArc(wmfAPI* api, wmfDrawArc_t* arc)
{
    drawArcShape(api, arc, ArcKind::Open);
}

// libwmf passes an ellipse in the structure used for arcs; only its rectangle matters here, not
// its start and end.
void drawEllipse(wmfAPI* api, wmfDrawArc_t* arc)
{
    prepareShape(api, arc->dc, true);
    canvasOf(api).painter.drawEllipse(rectOf(arc->TL, arc->BR));
}

void drawLine(wmfAPI* api, wmfDrawLine_t* line)
{
    prepareShape(api, line->dc, false);
    canvasOf(api).painter.drawLine(pointOf(line->from), pointOf(line->to));
}

QPolygonF polygonOf(const wmfD_Coord* points, unsigned count)
{
    QPolygonF polygon;
    polygon.reserve(int(count));
    for (unsigned i = 0; i < count; ++i)
        polygon << pointOf(points[i]);
    return polygon;
}

Qt::FillRule fillRuleOf(const wmfDC* dc)
{
    return dc->polyfillmode == WINDING ? Qt::WindingFill : Qt::OddEvenFill;
}

// An open polyline is only stroked, never filled.
void drawPolyline(wmfAPI* api, wmfPolyLine_t* line)
{
    prepareShape(api, line->dc, false);
    canvasOf(api).painter.drawPolyline(polygonOf(line->pt, line->count));
}

void drawPolygon(wmfAPI* api, wmfPolyLine_t* line)
{
    prepareShape(api, line->dc, true);
    canvasOf(api).painter.drawPolygon(polygonOf(line->pt, line->count), fillRuleOf(line->dc));
}

void drawPolyPolygon(wmfAPI* api, wmfPolyPoly_t* poly)
{
    // All polygons go into one path so that the fill rule sees them together: under the odd-even
    // rule a polygon inside another cuts a hole. Drawn one by one, the inner one would be painted
    // over the outer.
    prepareShape(api, poly->dc, true);
    QPainterPath path;
    path.setFillRule(fillRuleOf(poly->dc));
    for (unsigned i = 0; i < poly->npoly; ++i) {
        if (poly->pt[i] != nullptr && poly->count[i] > 0)
            path.addPolygon(polygonOf(poly->pt[i], poly->count[i]));
        // addPolygon() leaves its outline open, so the edge from the last point back to the first
        // is added here.
        path.closeSubpath();
    }
    canvasOf(api).painter.drawPath(path);
}

void drawRectangle(wmfAPI* api, wmfDrawRectangle_t* rectangle)
{
    prepareShape(api, rectangle->dc, true);
    const QRectF rect = rectOf(rectangle->TL, rectangle->BR);
    // The record gives the full width and height of the corner ellipse, while Qt takes radii,
    // hence the halves: a corner width of 20 is a radius of 10.
    if (rectangle->width > 0 || rectangle->height > 0)
        canvasOf(api).painter.drawRoundedRect(rect, rectangle->width / 2, rectangle->height / 2);
    else
        canvasOf(api).painter.drawRect(rect);
}

constexpr U32 kRopBlackness = 0x00000042;
constexpr U32 kRopWhiteness = 0x00FF0062;
constexpr U32 kRopDestinationInvert = 0x00550009;

void ropDraw(wmfAPI* api, wmfROP_Draw_t* rop)
{
    QPainter& painter = canvasOf(api).painter;
    const QRectF rect = rectOf(rop->TL, rop->BR);
    switch (rop->ROP) {
    case kRopBlackness:
        painter.fillRect(rect, Qt::black);
        break;
    case kRopWhiteness:
        painter.fillRect(rect, Qt::white);
        break;
    case kRopDestinationInvert:
        break; // FIXME: inverting needs raster operations.
    // Any other operation is painted as a plain fill with the selected brush, without regard to
    // what lies below; a null brush paints nothing.
    default:
        painter.fillRect(rect, brushOf(rop->dc));
        break;
    }
}

// libwmf hands over a DIB without its file header; Qt's BMP reader wants one.
QImage decodeDib(const unsigned char* dib, long length)
{
    // Sixteen bytes cover the header size, both places the bit count is read from, and nothing
    // beyond; the longer header's later fields are guarded by their own length check.
    if (dib == nullptr || length < 16)
        return {};
    const quint32 headerBytes = qFromLittleEndian<quint32>(dib);
    quint64 paletteBytes = 0;
    if (headerBytes >= 40 && length >= 36) {
        const quint16 bitCount = qFromLittleEndian<quint16>(dib + 14);
        const quint32 compression = qFromLittleEndian<quint32>(dib + 16);
        const quint32 coloursUsed = qFromLittleEndian<quint32>(dib + 32);
        // A colour count of 0 means the full palette for the depth, and none above 8 bits. For 8
        // bits that is 256 entries of 4 bytes, so the pixels start at 14 + 40 + 1024 = 1078. A
        // 40-byte header with compression 3 has 12 bytes of colour masks after it instead, which
        // gives 14 + 40 + 12 = 66 when there is no palette.
        const quint64 colours = coloursUsed != 0 ? coloursUsed : (bitCount <= 8 ? 1u << bitCount : 0);
        paletteBytes = colours * 4 + (headerBytes == 40 && compression == 3 ? 12 : 0);
    } else if (headerBytes == 12) {
        const quint16 bitCount = qFromLittleEndian<quint16>(dib + 10);
        // The old 12-byte header has palette entries of 3 bytes: 1 bit per pixel gives 2 * 3 = 6,
        // and pixels from 14 + 12 + 6 = 32.
        paletteBytes = bitCount <= 8 ? (1u << bitCount) * 3 : 0;
    }
    const quint64 dataOffset = 14 + quint64(headerBytes) + paletteBytes;
    // The sums are made in 64 bits, so a huge header size or colour count from the file cannot
    // wrap round to a small offset that passes this check.
    if (dataOffset > quint64(length) + 14)
        return {};
    QByteArray file(14, '\0');
    file[0] = 'B';
    file[1] = 'M';
    qToLittleEndian<quint32>(quint32(14 + length), file.data() + 2);
    qToLittleEndian<quint32>(quint32(dataOffset), file.data() + 10);
    file.append(reinterpret_cast<const char*>(dib), length);
    return QImage::fromData(file, "BMP");
}

void bmpRead(wmfAPI*, wmfBMP_Read_t* read)
{
    // Null stands for a bitmap that could not be read; brushOf() and bmpDraw() test for it before
    // they use the data.
    read->bmp.data = nullptr;
    const QImage image = decodeDib(read->buffer, read->length);
    if (image.isNull())
        return;
    read->bmp.width = static_cast<U16>(image.width());
    read->bmp.height = static_cast<U16>(image.height());
    // The image lives on the heap behind libwmf's untyped pointer until bmpFree() deletes it, so
    // both functions must agree on the type.
    read->bmp.data = new QImage(image);
}

void bmpFree(wmfAPI*, wmfBMP* bmp)
{
    delete static_cast<QImage*>(bmp->data);
    bmp->data = nullptr;
}

void bmpDraw(wmfAPI* api, wmfBMP_Draw_t* draw)
{
    const auto* image = static_cast<const QImage*>(draw->bmp.data);
    if (image == nullptr)
        return;
    // The size on the picture is the crop times the size of one pixel. For the source below, an
    // image 100 rows high with a crop of 30 rows from y = 10 starts at row 100 - 10 - 30 = 60 from
    // the top.
    const QRectF target(pointOf(draw->pt), QSizeF(draw->crop.w * draw->pixel_width, draw->crop.h * draw->pixel_height));
    // NOTE: the crop is counted from the bottom row, as DIBs are stored.
    const QRectF source(draw->crop.x, image->height() - draw->crop.y - draw->crop.h, draw->crop.w, draw->crop.h);
    canvasOf(api).painter.drawImage(target.normalized(), *image, source);
}

constexpr unsigned char kRussianCharset = 204;

// A text libwmf hands over: read within its block when it lies in one,
// else where libwmf made it (a buffer of its own, which it ends).
QByteArray textAt(wmfAPI* api, const char* text)
{
    if (text == nullptr)
        return {};
    return canvasOf(api).allocations->boundedString(text).value_or(QByteArray(text));
}

// A font's face name: only ever one of libwmf's blocks, else none.
QByteArray faceNameOf(wmfAPI* api, const wmfFont* font)
{
    return canvasOf(api).allocations->boundedString(font->lfFaceName).value_or(QByteArray());
}

QString textOf(wmfAPI* api, const wmfFont* font, const char* bytes)
{
    const QByteArray text = textAt(api, bytes);
    // FIXME: character sets other than Cyrillic are read as Latin-1.
    if (font != nullptr && font->lfCharSet == kRussianCharset)
        return decodeCp1251(text);
    return QString::fromLatin1(text);
}

QFont fontOf(wmfAPI* api, const wmfDC* dc, double pixelHeight)
{
    QFont font;
    if (dc->font != nullptr) {
        if (const QByteArray face = faceNameOf(api, dc->font); !face.isEmpty())
            font.setFamily(QString::fromLatin1(face));
        // Qt is given just two weights here: 500 is drawn normal, 600 and 700 bold.
        font.setWeight(dc->font->lfWeight >= 600 ? QFont::Bold : QFont::Normal);
        font.setItalic(dc->font->lfItalic != 0);
        font.setUnderline(dc->font->lfUnderline != 0);
        font.setStrikeOut(dc->font->lfStrikeOut != 0);
    }
    // Qt wants a pixel size above zero, so text that shrinks to less than half a pixel is still
    // set at 1.
    font.setPixelSize(std::max(1, int(std::lround(pixelHeight))));
    return font;
}

void drawText(wmfAPI* api, wmfDrawText_t* text)
{
    QPainter& painter = canvasOf(api).painter;
    const QString string = textOf(api, text->dc->font, text->str);
    // The opaque box is filled before the text is looked at, so it lies under the letters and is
    // painted even when the string is empty.
    if (text->flags & ETO_OPAQUE)
        painter.fillRect(rectOf(text->TL, text->BR), colourOf(text->dc->bgcolor));
    if (string.isEmpty())
        return;
    // Text is set in image pixels so that the font is chosen at the size it
    // is seen, then turned by the font's escapement (tenths of a degree).
    const QTransform toPixels = painter.transform();
    // The place and height are worked out before the transform is reset, as both need it. It only
    // scales and moves, so m22 is the vertical scale: a height of 200 units at a scale of 0.1
    // gives 20 pixels.
    const QPointF origin = toPixels.map(pointOf(text->pt));
    const double pixelHeight = text->font_height * std::abs(toPixels.m22());
    painter.save();
    painter.resetTransform();
    painter.translate(origin);
    // Escapement turns counter-clockwise while rotate() turns clockwise on screen, hence the
    // minus: 900 becomes -90 degrees, and the text runs upwards.
    if (text->dc->font != nullptr && text->dc->font->lfEscapement != 0)
        painter.rotate(-text->dc->font->lfEscapement / 10.0);
    painter.setFont(fontOf(api, text->dc, pixelHeight));
    painter.setPen(colourOf(text->dc->textcolor));
    painter.drawText(QPointF(0, 0), string);
    // Brings back the metafile transform, without which later records would be drawn in raw
    // pixels.
    painter.restore();
}

void userDataNothing(wmfAPI*, wmfUserData_t*)
{
}

void regionRects(wmfPolyRectangle_t* rects, QPainterPath& path)
{
    for (unsigned i = 0; i < rects->count; ++i)
        path.addRect(rectOf(rects->TL[i], rects->BR[i]));
}

void regionFrame(wmfAPI* api, wmfPolyRectangle_t* rects)
{
    QPainterPath path;
    regionRects(rects, path);
    QPainter& painter = canvasOf(api).painter;
    // A Qt pen has one width, so the larger side is taken: a frame of 2 by 5 is drawn 5 wide,
    // centred on the rectangles' edges.
    painter.setPen(QPen(brushOf(rects->dc), std::max(rects->width, rects->height)));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

void regionPaint(wmfAPI* api, wmfPolyRectangle_t* rects)
{
    QPainterPath path;
    regionRects(rects, path);
    canvasOf(api).painter.fillPath(path, brushOf(rects->dc));
}

void regionClip(wmfAPI* api, wmfPolyRectangle_t* rects)
{
    QPainter& painter = canvasOf(api).painter;
    // No rectangles means no clipping at all, not an empty region that would hide everything.
    // Otherwise the new path replaces the clip set before.
    if (rects->count == 0) {
        painter.setClipping(false);
        return;
    }
    QPainterPath path;
    regionRects(rects, path);
    painter.setClipPath(path);
}

// Text widths for the player's layout, as a fraction of the font height.
float stringWidth(wmfAPI* api, wmfFont* font, char* string)
{
    // Measuring at 100 pixels and dividing by 100 makes the result independent of the size drawn:
    // an advance of 250 pixels is returned as 2.5 font heights.
    constexpr double kReferencePixels = 100.0;
    QFont qfont;
    if (font != nullptr) {
        if (const QByteArray face = faceNameOf(api, font); !face.isEmpty())
            qfont.setFamily(QString::fromLatin1(face));
    }
    qfont.setPixelSize(int(kReferencePixels));
    const QString text = textOf(api, font, string);
    return float(QFontMetricsF(qfont).horizontalAdvance(text) / kReferencePixels);
}

// Nothing is chosen ahead of time; fontOf() and stringWidth() build their QFont from the
// metafile's font when they need it.
void mapFont(wmfAPI*, wmfFont*)
{
}

} // namespace

// Passed to wmf_lite_create() as its function hook, so it runs before the caller has set user_data
// and must not touch the canvas.
void installWmfQtDevice(wmfAPI* api)
{
    // Both tables are allocated by libwmf so that it frees them with the API.
    auto* functions = static_cast<wmfFunctionReference*>(wmf_calloc(api, 1, sizeof(wmfFunctionReference)));
    auto* fonts = static_cast<wmfFontData*>(wmf_calloc(api, 1, sizeof(wmfFontData)));
    if (functions == nullptr || fonts == nullptr) {
        // The hook returns nothing, so running out of memory is reported through the API's error
        // field, and neither table is attached.
        api->err = wmf_E_InsMem;
        return;
    }
    functions->device_open = deviceNothing;
    functions->device_close = deviceNothing;
    functions->device_begin = deviceBegin;
    functions->device_end = deviceEnd;
    functions->flood_interior = floodFill;
    functions->flood_exterior = floodFill;
    functions->draw_pixel = drawPixel;
    functions->draw_pie = drawPie;
    functions->draw_chord = drawChord;
    functions->draw_arc = drawArc;
    functions->draw_ellipse = drawEllipse;
    functions->draw_line = drawLine;
    functions->poly_line = drawPolyline;
    functions->draw_polygon = drawPolygon;
    functions->draw_polypolygon = drawPolyPolygon;
    functions->draw_rectangle = drawRectangle;
    functions->rop_draw = ropDraw;
    functions->bmp_draw = bmpDraw;
    functions->bmp_read = bmpRead;
    functions->bmp_free = bmpFree;
    functions->draw_text = drawText;
    functions->udata_init = userDataNothing;
    functions->udata_copy = userDataNothing;
    functions->udata_set = userDataNothing;
    functions->udata_free = userDataNothing;
    functions->region_frame = regionFrame;
    functions->region_paint = regionPaint;
    functions->region_clip = regionClip;
    api->function_reference = functions;

    fonts->map = mapFont;
    fonts->stringwidth = stringWidth;
    api->font_data = fonts;
}

} // namespace platform::pictures
