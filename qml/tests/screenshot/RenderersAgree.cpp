// The pictures of whole-application runs made with both renderers, compared: the default
// (OpenGL) renderer's picture of a step shows no black area that the software renderer's
// picture of the same step lacks. A rectangle the OpenGL renderer wrongly fills draws pure black
// where the software renderer leaves the scene beneath it.
//
//   ombrel_renderers_agree FOLDER PREFIX...
//
// compares every <FOLDER>/<PREFIX>*.png with its twin <PREFIX>*-software.png, names each
// picture whose default rendering has such an area (and where), and fails when one has, when a
// twin is missing, or when a prefix names no picture at all.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QRect>
#include <QStringList>

#include <cstdio>

namespace {

// Areas are looked at in tiles of this side, in pixels.
constexpr int Tile = 16;

bool black(QRgb pixel)
{
    return qRed(pixel) < 4 && qGreen(pixel) < 4 && qBlue(pixel) < 4;
}

// The pixels of the tile at `at` in `picture` that are pure black.
int blackIn(const QImage& picture, const QPoint& at)
{
    int count = 0;
    for (int y = at.y(); y < at.y() + Tile; ++y) {
        for (int x = at.x(); x < at.x() + Tile; ++x) {
            count += black(picture.pixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

// The bounds of the tiles that are wholly black in `opengl` and black in less than half of
// `software`; empty when there are none. `tiles` counts them.
QRect blackOnlyInOpenGL(const QImage& opengl, const QImage& software, int* tiles)
{
    QRect bounds;
    *tiles = 0;
    for (int y = 0; y + Tile <= opengl.height(); y += Tile) {
        for (int x = 0; x + Tile <= opengl.width(); x += Tile) {
            const QPoint at(x, y);
            if (blackIn(opengl, at) == Tile * Tile && blackIn(software, at) < Tile * Tile / 2) {
                bounds |= QRect(at, QSize(Tile, Tile));
                ++*tiles;
            }
        }
    }
    return bounds;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: %s FOLDER PREFIX...\n", qPrintable(arguments.constFirst()));
        return 2;
    }
    const QDir folder(arguments.at(1));
    int failures = 0;
    int compared = 0;
    for (const QString& prefix : arguments.mid(2)) {
        const QStringList files =
            folder.entryList({prefix + QStringLiteral("*.png")}, QDir::Files, QDir::Name);
        int pairs = 0;
        for (const QString& file : files) {
            // A run's "<run>-failed" picture shows where it stopped, in one renderer or both,
            // perhaps left by an earlier run: it is no step of the walk.
            if (file.endsWith(QLatin1String("-software.png")) ||
                file.endsWith(QLatin1String("-failed.png"))) {
                continue;
            }
            const QString twin = file.chopped(4) + QStringLiteral("-software.png");
            const QImage opengl(folder.filePath(file));
            const QImage software(folder.filePath(twin));
            if (opengl.isNull() || software.isNull() || opengl.size() != software.size()) {
                std::printf(
                    "renderers: FAIL %s has no twin of its size drawn by the software renderer (%s)\n",
                    qPrintable(file), qPrintable(twin));
                ++failures;
                continue;
            }
            ++pairs;
            int tiles = 0;
            const QRect area = blackOnlyInOpenGL(opengl.convertToFormat(QImage::Format_RGB32),
                                                 software.convertToFormat(QImage::Format_RGB32), &tiles);
            if (tiles > 0) {
                std::printf(
                    "renderers: FAIL %s is black in %d tiles of %dx%d within %d,%d %dx%d where %s is not\n",
                    qPrintable(file), tiles, Tile, Tile, area.x(), area.y(), area.width(), area.height(),
                    qPrintable(twin));
                ++failures;
            } else {
                std::printf("renderers: PASS %s agrees with %s\n", qPrintable(file), qPrintable(twin));
            }
        }
        if (pairs == 0) {
            std::printf("renderers: FAIL no picture %s*.png in %s\n", qPrintable(prefix),
                        qPrintable(folder.absolutePath()));
            ++failures;
        }
        compared += pairs;
    }
    std::printf("renderers: %d pictures compared, %d failed checks\n", compared, failures);
    return failures == 0 ? 0 : 1;
}
