#pragma once

// Picture files whose headers claim more than the file holds, made in
// memory: the table the decoders' tests walk and the benchmark times.

#include <QByteArray>
#include <QSize>
#include <QString>
#include <vector>

namespace test_support {

struct HostilePicture {
    const char* name;
    const char* extension; // chooses the decoder, as the game does
    QByteArray bytes;
    QSize shownSize; // the place the picture is decoded for
    bool drawable; // a truncated photo is drawn; made-up claims are refused
};

// A sound 1600×1200 photo-like JPEG, the yardstick for the hostile ones.
QByteArray soundPhotoJpeg();
// A 48-megapixel photo as some phones save it, progressive: the largest
// sound picture the budgets must still let through.
QByteArray phonePhotoJpeg();
std::vector<HostilePicture> hostilePictures();

} // namespace test_support
