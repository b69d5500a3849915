// Every picture the screens and the models name is packed into the application: a URL that
// resolves to nothing shows an empty box and logs "Cannot open" at each change.

#include "Model/mixer/InstrumentCluster.h"
#include "Model/mixer/InstrumentInfo.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>

#include <gtest/gtest.h>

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

// The splash screen's picture is decoded before anything else shows: it is stored at the size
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

// Decoding the splash picture is most of what its reader does before the splash screen shows:
// its rows are stored as red, green and blue bytes without a filter, which a reader only
// inflates (a general writer picks a filter for each row, which the reader must undo).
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

} // namespace
