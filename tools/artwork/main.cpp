// Draws the application's stand-in artwork: flat shapes in the stated colours, each at its
// stated size and written under its resource path. The table below is the one place where
// images are added.

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cstdio>

namespace {

enum class Shape
{
    Splash,
    Circle,
    Ring,
    Cross,
    Check,
    ChevronLeft,
    ChevronRight,
    ChevronUp,
    ChevronDown,
    Gear,
    Rectangle,
    RoundedRectangle,
    Bars,
    Faders,
    Speaker,
    Frame,
    CircledCross
};

struct Artwork
{
    const char* path; // below resources/
    int width;
    int height;
    Shape shape;
    const char* foreground;
    const char* background; // "transparent" for none
};

const Artwork artworks[] = {
    {"Icons/Splashscreen.png", 1024, 768, Shape::Splash, "#4dc9ff", "#222222"},
    // check marks of the check boxes
    {"Icons/CheckMark_white.png", 32, 32, Shape::Check, "#ffffff", "transparent"},
    {"Icons/CheckMark.png", 24, 24, Shape::Check, "#9b9b9b", "transparent"},
    {"View/images/checkmark.png", 49, 45, Shape::Check, "#ffffff", "transparent"},
    // main window and top menu bar
    {"Icons/Background.png", 64, 48, Shape::Rectangle, "#0a2240", "transparent"},
    {"Icons/MenuIcon.png", 63, 63, Shape::Bars, "#ffffff", "transparent"},
    {"Icons/Icon_Mixer-Active.png", 66, 66, Shape::Faders, "#50e3c2", "transparent"},
    {"Icons/Icon_FOH-Active.png", 66, 66, Shape::Speaker, "#50e3c2", "transparent"},
    {"Icons/UpArrow.png", 19, 10, Shape::ChevronUp, "#ffffff", "transparent"},
    {"Icons/DownArrow.png", 19, 10, Shape::ChevronDown, "#ffffff", "transparent"},
    {"Icons/Ico_OnlineActive.png", 62, 62, Shape::Ring, "#50e3c2", "transparent"},
    {"Icons/Ico_OnlineInActive.png", 62, 62, Shape::Ring, "#657280", "transparent"},
    {"Icons/Icon_Discovered.png", 37, 37, Shape::Circle, "#50e3c2", "transparent"},
    {"Icons/Icon_MaxView.png", 52, 52, Shape::Frame, "#ffffff", "transparent"},
    {"Icons/Icon_MiniView.png", 52, 52, Shape::Faders, "#ffffff", "transparent"},
    {"Icons/Icon_Cancel.png", 68, 68, Shape::CircledCross, "#ffffff", "transparent"},
    // multi-select bar and drag-and-drop popup
    {"Icons/Icon_Selected.png", 40, 40, Shape::Circle, "#33b5e5", "transparent"},
    {"Icons/Icon_UnSelected.png", 40, 40, Shape::Ring, "#657280", "transparent"},
    {"Icons/Delete.png", 45, 45, Shape::Cross, "#ffffff", "transparent"},
    {"Icons/Icon_GroupSmall.png", 45, 45, Shape::Bars, "#4fdfbf", "transparent"},
    {"Icons/Pair.png", 45, 45, Shape::Faders, "#4fdfbf", "transparent"},
    {"Icons/Icon_Group.png", 60, 60, Shape::Bars, "#4fdfbf", "transparent"},
    {"Icons/Icon_Pair_popup.png", 60, 60, Shape::Faders, "#4fdfbf", "transparent"},
    {"Icons/Icon_ReplaceChannel.png", 60, 60, Shape::ChevronRight, "#4fdfbf", "transparent"},
};

void drawChevron(QPainter& painter, const QRectF& box, qreal angle)
{
    painter.save();
    painter.translate(box.center());
    painter.rotate(angle);
    const qreal s = qMin(box.width(), box.height()) * 0.3;
    QPainterPath path;
    path.moveTo(-s * 0.5, -s);
    path.lineTo(s * 0.5, 0);
    path.lineTo(-s * 0.5, s);
    painter.drawPath(path);
    painter.restore();
}

void drawGear(QPainter& painter, const QRectF& box, const QColor& colour)
{
    const QPointF c = box.center();
    const qreal outer = qMin(box.width(), box.height()) * 0.45;
    const qreal inner = outer * 0.75;
    QPainterPath path;
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        const qreal r = (i % 2 == 0) ? outer : inner;
        const qreal a0 = (i * M_PI) / teeth;
        const qreal a1 = ((i + 1) * M_PI) / teeth;
        const QPointF p0(c.x() + r * qCos(a0), c.y() + r * qSin(a0));
        const QPointF p1(c.x() + r * qCos(a1), c.y() + r * qSin(a1));
        if (i == 0) {
            path.moveTo(p0);
        } else {
            path.lineTo(p0);
        }
        path.lineTo(p1);
    }
    path.closeSubpath();
    path.addEllipse(c, outer * 0.3, outer * 0.3);
    path.setFillRule(Qt::OddEvenFill);
    painter.fillPath(path, colour);
}

void draw(QPainter& painter, const Artwork& art)
{
    const QColor fg(art.foreground);
    const QRectF box(0, 0, art.width, art.height);
    const qreal stroke = qMax<qreal>(1.0, qMin(art.width, art.height) / 10.0);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(fg, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    const QRectF inset = box.adjusted(stroke, stroke, -stroke, -stroke);

    switch (art.shape) {
    case Shape::Splash: {
        QFont font = painter.font();
        font.setPixelSize(art.height / 8);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(box, Qt::AlignCenter, QStringLiteral("Ombrel"));
        painter.setPen(QPen(fg, art.height / 150.0, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(art.width * 0.3, art.height * 0.62),
                         QPointF(art.width * 0.7, art.height * 0.62));
        break;
    }
    case Shape::Circle:
        painter.setPen(Qt::NoPen);
        painter.setBrush(fg);
        painter.drawEllipse(box.adjusted(1, 1, -1, -1));
        break;
    case Shape::Ring:
        painter.drawEllipse(inset);
        break;
    case Shape::Cross:
        painter.drawLine(inset.topLeft(), inset.bottomRight());
        painter.drawLine(inset.topRight(), inset.bottomLeft());
        break;
    case Shape::Check: {
        QPainterPath path;
        path.moveTo(inset.left(), inset.center().y());
        path.lineTo(inset.left() + inset.width() * 0.4, inset.bottom());
        path.lineTo(inset.right(), inset.top());
        painter.drawPath(path);
        break;
    }
    case Shape::ChevronRight:
        drawChevron(painter, box, 0);
        break;
    case Shape::ChevronDown:
        drawChevron(painter, box, 90);
        break;
    case Shape::ChevronLeft:
        drawChevron(painter, box, 180);
        break;
    case Shape::ChevronUp:
        drawChevron(painter, box, 270);
        break;
    case Shape::Gear:
        drawGear(painter, box, fg);
        break;
    case Shape::Rectangle:
        painter.fillRect(box, fg);
        break;
    case Shape::RoundedRectangle:
        painter.setPen(Qt::NoPen);
        painter.setBrush(fg);
        painter.drawRoundedRect(box, art.height / 4.0, art.height / 4.0);
        break;
    case Shape::Bars:
        for (int i = 1; i <= 3; ++i) {
            const qreal y = art.height * i / 4.0;
            painter.drawLine(QPointF(inset.left(), y), QPointF(inset.right(), y));
        }
        break;
    case Shape::Faders:
        for (int i = 1; i <= 3; ++i) {
            const qreal x = art.width * i / 4.0;
            const qreal knob = inset.top() + inset.height() * (i % 2 == 0 ? 0.3 : 0.65);
            painter.drawLine(QPointF(x, inset.top()), QPointF(x, inset.bottom()));
            painter.fillRect(QRectF(x - stroke * 1.5, knob - stroke, stroke * 3, stroke * 2), fg);
        }
        break;
    case Shape::Speaker:
        painter.drawRoundedRect(inset.adjusted(art.width * 0.15, 0, -art.width * 0.15, 0), stroke, stroke);
        painter.drawEllipse(QPointF(box.center().x(), art.height * 0.62), art.width * 0.17, art.width * 0.17);
        painter.drawEllipse(QPointF(box.center().x(), art.height * 0.27), art.width * 0.06, art.width * 0.06);
        break;
    case Shape::Frame:
        painter.drawRect(inset);
        break;
    case Shape::CircledCross: {
        painter.drawEllipse(inset);
        const QRectF cross = inset.adjusted(inset.width() * 0.3, inset.height() * 0.3, -inset.width() * 0.3,
                                            -inset.height() * 0.3);
        painter.drawLine(cross.topLeft(), cross.bottomRight());
        painter.drawLine(cross.topRight(), cross.bottomLeft());
        break;
    }
    }
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <resources folder>\n", argv[0]);
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    int failures = 0;
    for (const Artwork& art : artworks) {
        QImage image(art.width, art.height, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(art.background));
        QPainter painter(&image);
        draw(painter, art);
        painter.end();
        const QString target = root.filePath(QString::fromLatin1(art.path));
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!image.save(target, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(target));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
