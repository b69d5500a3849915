/*
 * Reads and writes pictures as a 16-byte header followed by raw pixel rows. Reading takes one of
 * two paths: an uncompressed resource is wrapped where it lies, anything else is loaded into
 * memory and copied. Both paths go through wrap(), which checks the header against the number of
 * bytes before an image is made. On success *error is left untouched, so a caller tells failure by
 * the null image.
 */
#include "RawPicture.h"

#include <QFile>
#include <QResource>

#include <cstring>

namespace Nestra {

namespace {

constexpr char Magic[4] = {'O', 'P', 'X', 'L'};
constexpr int HeaderBytes = 16;
// A picture larger than this on a side is not one of ours (the splash screen is 716 pixels wide);
// it also bounds what a file may make this read.
constexpr quint32 LargestSide = 4096;

quint32 numberAt(const uchar* data, int at)
{
    // Copied rather than read through a cast pointer, so data + at need not be aligned for a
    // 32-bit number.
    quint32 value = 0;
    std::memcpy(&value, data + at, sizeof value);
    return value;
}

void appendNumber(QByteArray& out, quint32 value)
{
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// The picture the bytes hold, sharing them; null with why in *error.
QImage wrap(const uchar* data, qint64 size, const QString& path, QString* error)
{
    const auto fail = [&](const QString& why) {
        *error = QStringLiteral("Cannot read the picture %1: %2").arg(path, why);
        return QImage();
    };
    // The length is tested first, so the comparison and the three reads below stay inside the
    // data.
    if (size < HeaderBytes || std::memcmp(data, Magic, sizeof Magic) != 0) {
        return fail(QStringLiteral("not a picture of plain pixels"));
    }
    const quint32 width = numberAt(data, 4);
    const quint32 height = numberAt(data, 8);
    const quint32 bytesPerLine = numberAt(data, 12);
    // Width is bounded before it is multiplied, so width * 4 is at most 16384 and cannot overflow.
    // A row may be longer than its pixels, but only by whole pixels.
    if (width == 0 || height == 0 || width > LargestSide || height > LargestSide ||
        bytesPerLine < width * 4 || bytesPerLine % 4 != 0 || bytesPerLine > LargestSide * 4) {
        return fail(
            QStringLiteral("a size of %1 x %2 with %3 bytes a row").arg(width).arg(height).arg(bytesPerLine));
    }
    // The match must be exact: 716 x 10 pixels at 2864 bytes a row need 28640 bytes after the
    // header.
    if (size - HeaderBytes != qint64(bytesPerLine) * height) {
        return fail(QStringLiteral("%1 bytes of pixels where %2 x %3 needs %4")
                        .arg(size - HeaderBytes)
                        .arg(width)
                        .arg(height)
                        .arg(qint64(bytesPerLine) * height));
    }
    // This constructor does not copy the pixels, so data must outlive the image and its shallow
    // copies.
    return QImage(data + HeaderBytes, int(width), int(height), int(bytesPerLine), QImage::Format_RGB32);
}

} // namespace

QImage RawPicture::read(const QString& path, QString* error)
{
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
        return wrap(resource.data(), resource.size(), path, error);
    }
    // A compressed resource or a file: read whole, and the image keeps its own copy.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Cannot read the picture %1: %2").arg(path, file.errorString());
        return QImage();
    }
    const qint64 size = file.size();
    if (size > HeaderBytes + qint64(LargestSide) * LargestSide * 4) {
        *error = QStringLiteral("Cannot read the picture %1: %2 bytes is too large").arg(path).arg(size);
        return QImage();
    }
    const QByteArray bytes = file.readAll();
    // The deep copy is needed because bytes is freed on return. A null image from wrap() stays
    // null.
    return wrap(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size(), path, error).copy();
}

QByteArray RawPicture::bytes(const QImage& image)
{
    // A null image stays null here and yields a header with zero sizes, which read() refuses.
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    QByteArray out(Magic, sizeof Magic);
    appendNumber(out, quint32(pixels.width()));
    appendNumber(out, quint32(pixels.height()));
    appendNumber(out, quint32(pixels.width() * 4));
    out.reserve(HeaderBytes + pixels.width() * 4 * pixels.height());
    for (int y = 0; y < pixels.height(); ++y) {
        out.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), pixels.width() * 4);
    }
    return out;
}

} // namespace Nestra
