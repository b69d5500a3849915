#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace Nestra {

// A picture kept as its plain pixels, for the one shown before anything else at start, which
// then needs no decoding: a resource stored uncompressed is only wrapped, and copied once
// into the window's picture. The build writes it from the artwork's PNG.
//
// The bytes: "OPXL", then width, height and bytes per line as 32-bit numbers in the machine's
// order, then the rows of 32-bit 0xffRRGGBB pixels (QImage::Format_RGB32), also in the
// machine's order. A file written on a machine of the other byte order reads as not such a
// picture.
class RawPicture
{
public:
    // The picture stored under path (a resource or a file). It shares the bytes of an
    // uncompressed resource, which live as long as the program. A null image, with why in
    // *error, when the path is missing or holds anything but such a picture.
    static QImage read(const QString& path, QString* error);

    // The bytes that store image (converted to opaque 32-bit pixels first).
    static QByteArray bytes(const QImage& image);
};

} // namespace Nestra
