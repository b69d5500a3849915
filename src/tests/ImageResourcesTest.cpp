// Every picture the screens and the models name is packed into the application: a URL that
// resolves to nothing shows an empty box and logs "Cannot open" at each change.

#include "Model/mixer/InstrumentCluster.h"
#include "Model/mixer/InstrumentInfo.h"
#include "RawPicture.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QResource>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <cstring>

namespace {

using Nestra::InstrumentCluster;
using Nestra::InstrumentInfo;

// The resource path a "qrc:" URL names (":/Icons/x.png"); empty for other URLs.
QString resourcePath(const QString& url)
{
    static const QRegularExpression scheme(QStringLiteral("^qrc:/*"));
    const QRegularExpressionMatch match = scheme.match(url);
    return match.hasMatch() ? QStringLiteral(":/") + url.mid(match.capturedLength()) : QString();
}

bool resolves(const QString& url)
{
    const QString path = resourcePath(url);
    return !path.isEmpty() && QFile::exists(path);
}

// "qrc:" picture URLs written out whole in the files of the screens and the models, as
// "file:line url" for those that resolve to nothing.
QStringList unresolvedIn(const QString& folder, const QStringList& patterns, const QStringList& skipped)
{
    static const QRegularExpression imageUrl(
        QStringLiteral(R"re(qrc:/*[A-Za-z0-9_./ -]+\.(?:png|gif|jpg|jpeg|svg))re"));
    QStringList missing;
    QDirIterator files(QStringLiteral(OMBREL_SOURCE_ROOT "/") + folder, patterns, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        bool skip = false;
        for (const QString& part : skipped) {
            skip = skip || file.contains(part);
        }
        QFile source(file);
        if (skip || !source.open(QIODevice::ReadOnly | QIODevice::Text)) {
            continue;
        }
        QTextStream lines(&source);
        for (int number = 1; !lines.atEnd(); ++number) {
            const QString line = lines.readLine();
            QRegularExpressionMatchIterator urls = imageUrl.globalMatch(line);
            while (urls.hasNext()) {
                const QString url = urls.next().captured(0);
                if (!resolves(url)) {
                    missing << QStringLiteral("%1:%2 %3").arg(file).arg(number).arg(url);
                }
            }
        }
    }
    return missing;
}

TEST(ImageResources, EveryPictureTheScreensAndModelsNameIsPacked)
{
    // The checker itself: a packed picture resolves, an unpacked one and a URL of another
    // scheme do not.
    ASSERT_TRUE(resolves(QStringLiteral("qrc:///Icons/Background.png")));
    ASSERT_FALSE(resolves(QStringLiteral("qrc:///Icons/NoSuchPicture.png")));
    ASSERT_FALSE(resolves(QStringLiteral("file:///Icons/Background.png")));

    const QStringList screens{QStringLiteral("*.qml"), QStringLiteral("*.js")};
    const QStringList sources{QStringLiteral("*.cpp"), QStringLiteral("*.h")};
    QStringList missing;
    for (const char* folder : {"Components", "CustomControls", "Popups", "qml"}) {
        missing << unresolvedIn(QLatin1String(folder), screens, {QStringLiteral("/qml/tests/")});
    }
    missing << unresolvedIn(QStringLiteral("src"), sources, {QStringLiteral("/src/tests/")});
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char('\n')).toStdString();
}

// The instrument pictures are put together from names at run time: each type row's three
// states and each catalogue entry's own picture.
TEST(ImageResources, EveryInstrumentPictureIsPacked)
{
    InstrumentCluster cluster;
    QStringList missing;
    const auto need = [&missing](const QString& url, const QString& what) {
        if (!url.isEmpty() && !resolves(url)) {
            missing << what + QLatin1Char(' ') + url;
        }
    };
    int instruments = 0;
    for (int row = 0; row < cluster.rowCount(); ++row) {
        const QModelIndex index = cluster.index(row);
        const QString type = cluster.data(index, InstrumentCluster::InstrumentNameRole).toString();
        for (int role : {InstrumentCluster::NormalIconRole, InstrumentCluster::ActiveIconRole,
                         InstrumentCluster::InactiveIconRole}) {
            need(cluster.data(index, role).toString(), type);
        }
        cluster.setSelectedInstrumentType(row);
        for (QObject* object : cluster.instruments()) {
            const auto* entry = qobject_cast<InstrumentInfo*>(object);
            ASSERT_NE(entry, nullptr);
            ++instruments;
            need(entry->instrumentIconNormal(), entry->instrumentName());
            need(entry->instrumentIconActive(), entry->instrumentName());
            need(entry->instrumentIconInactive(), entry->instrumentName());
        }
    }
    EXPECT_GT(instruments, 30);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char('\n')).toStdString();
}

// The splash screen's picture is shown before anything else: it is stored at the size
// the splash screen shows, 70 % of its 1024 x 768 drawing, so that nothing is scaled at start,
// and it is opaque.
TEST(ImageResources, SplashPictureIsStoredAtTheSizeItShows)
{
    QImageReader reader(QStringLiteral(":/Icons/Splashscreen.png"));
    const QImage picture = reader.read();
    ASSERT_FALSE(picture.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(picture.size(), QSize(1024, 768).scaled(static_cast<int>(1024 * 0.7),
                                                      static_cast<int>(768 * 0.7), Qt::KeepAspectRatio));
    EXPECT_FALSE(picture.hasAlphaChannel());
}

// The splash picture's PNG is read by the build (which stores its plain pixels) and at start
// only should those be unreadable: its rows are stored as red, green and blue bytes without a
// filter, which a reader only inflates (a general writer picks a filter for each row, which
// the reader must undo).
TEST(ImageResources, SplashPictureRowsAreStoredUnfiltered)
{
    QFile file(QStringLiteral(":/Icons/Splashscreen.png"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray png = file.readAll();
    ASSERT_TRUE(png.startsWith(QByteArray("\x89PNG\r\n\x1a\n", 8)));
    const auto number = [&png](int at) {
        return quint32(quint8(png.at(at))) << 24 | quint32(quint8(png.at(at + 1))) << 16 |
               quint32(quint8(png.at(at + 2))) << 8 | quint32(quint8(png.at(at + 3)));
    };
    quint32 width = 0;
    quint32 height = 0;
    QByteArray compressed;
    for (int at = 8; at + 8 <= png.size();) {
        const int length = int(number(at));
        const QByteArray type = png.mid(at + 4, 4);
        if (type == "IHDR") {
            width = number(at + 8);
            height = number(at + 12);
            EXPECT_EQ(png.mid(at + 16, 2), QByteArray("\x08\x02", 2)) << "eight bits of red, green and blue";
        } else if (type == "IDAT") {
            compressed += png.mid(at + 8, length);
        }
        at += 12 + length;
    }
    const quint32 rowBytes = width * 3 + 1;
    // qUncompress takes a zlib stream behind the size it expects, in four bytes.
    QByteArray sized;
    for (int shift = 24; shift >= 0; shift -= 8) {
        sized.append(char(((rowBytes * height) >> shift) & 0xFF));
    }
    const QByteArray rows = qUncompress(sized + compressed);
    ASSERT_EQ(quint32(rows.size()), rowBytes * height);
    int filtered = 0;
    for (quint32 row = 0; row < height; ++row) {
        filtered += rows.at(int(row * rowBytes)) != 0 ? 1 : 0;
    }
    EXPECT_EQ(filtered, 0) << "of " << height << " rows";
}

// At start the splash screen shows the plain pixels the build stored: they are the PNG's
// pixels, kept uncompressed so that reading them only wraps the program's own bytes.
TEST(ImageResources, SplashPixelsAreThePngsPixelsStoredUncompressed)
{
    const QString path = QStringLiteral(":/Icons/Splashscreen.pixels");
    EXPECT_EQ(QResource(path).compressionAlgorithm(), QResource::NoCompression);
    QString error;
    const QImage pixels = Nestra::RawPicture::read(path, &error);
    ASSERT_FALSE(pixels.isNull()) << error.toStdString();
    EXPECT_EQ(pixels.constBits(), QResource(path).data() + 16) << "shares the resource's bytes";
    const QImage png =
        QImage(QStringLiteral(":/Icons/Splashscreen.png")).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(pixels, png);
}

// Anything but such a picture reads as a null image and an error naming the file and what is
// wrong, never as a picture of the wrong size or a read past the bytes.
TEST(ImageResources, RawPictureRefusesWhatIsNotOne)
{
    QImage picture(3, 2, QImage::Format_ARGB32);
    picture.fill(QColor(10, 20, 30, 40));
    const QByteArray good = Nestra::RawPicture::bytes(picture);
    ASSERT_EQ(good.size(), 16 + 3 * 2 * 4);
    const auto withNumber = [&good](int at, quint32 value) {
        QByteArray bytes = good;
        std::memcpy(bytes.data() + at, &value, sizeof value);
        return bytes;
    };
    struct Case
    {
        const char* name;
        QByteArray bytes;
        const char* why;
    };
    const Case cases[] = {
        {"empty", QByteArray(), "not a picture of plain pixels"},
        {"a PNG", QByteArray("\x89PNG\r\n\x1a\n0000000000000000", 24), "not a picture of plain pixels"},
        {"header only", good.left(16), "bytes of pixels"},
        {"a row short", good.left(good.size() - 12), "bytes of pixels"},
        {"a byte more", good + 'x', "bytes of pixels"},
        {"no width", withNumber(4, 0), "a size of 0 x 2"},
        {"rows shorter than the width", withNumber(12, 8), "a size of 3 x 2 with 8 bytes a row"},
        {"rows not whole pixels", withNumber(12, 13), "with 13 bytes a row"},
        {"a side beyond any picture", withNumber(8, 0xFFFFFFFFu), "a size of 3 x 4294967295"},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QStringLiteral("picture.pixels"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(c.bytes), c.bytes.size());
        file.close();
        QString error;
        EXPECT_TRUE(Nestra::RawPicture::read(path, &error).isNull());
        EXPECT_TRUE(error.startsWith(QStringLiteral("Cannot read the picture ") + path))
            << error.toStdString();
        EXPECT_TRUE(error.contains(QLatin1String(c.why))) << error.toStdString();
    }
    QString error;
    EXPECT_TRUE(Nestra::RawPicture::read(folder.filePath(QStringLiteral("none.pixels")), &error).isNull());
    EXPECT_TRUE(error.contains(QLatin1String("none.pixels"))) << error.toStdString();

    // The good bytes read back as the picture, opaque.
    const QString path = folder.filePath(QStringLiteral("good.pixels"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(good);
    file.close();
    const QImage read = Nestra::RawPicture::read(path, &error);
    ASSERT_FALSE(read.isNull()) << error.toStdString();
    EXPECT_EQ(read, picture.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(read.pixel(2, 1), qRgb(10, 20, 30));
}

} // namespace
