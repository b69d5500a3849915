// The onboarding tips' icons: line drawings in the tips' colour on a transparent ground. The tip
// bubble turns an icon towards the item a tip explains and puts the middle of the icon's top
// edge on that item, so the pointer and the hand reach that edge there.

#include <QColor>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct TipIcon
{
    const char* path;
    bool pointsFromTheTopMiddle;
};

const TipIcon tipIcons[] = {
    {":/Icons/Pointer.png", true},
    {":/Icons/Hand.png", true},
    // a hand pointing right over a downward arrow: it shows the drag rather than pointing
    {":/Icons/Hand_drag.png", false},
};

TEST(TipIcons, AreLineDrawingsInTheTipColourPointingFromTheTopMiddle)
{
    const QColor tipColour(QStringLiteral("#50E3C2"));
    for (const TipIcon& icon : tipIcons) {
        SCOPED_TRACE(icon.path);
        const QImage picture = QImage(QString::fromLatin1(icon.path)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), QSize(100, 100));
        int drawn = 0;
        int offColour = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb pixel = picture.pixel(x, y);
                // Faint edge pixels lose colour precision to their small alpha.
                if (qAlpha(pixel) < 128) {
                    continue;
                }
                ++drawn;
                const bool inColour = std::abs(qRed(pixel) - tipColour.red()) <= 2 &&
                                      std::abs(qGreen(pixel) - tipColour.green()) <= 2 &&
                                      std::abs(qBlue(pixel) - tipColour.blue()) <= 2;
                offColour += inColour ? 0 : 1;
            }
        }
        EXPECT_EQ(offColour, 0) << "of " << drawn << " drawn pixels";
        // Lines, not a filled shape: a small part of the picture is drawn, the rest shows through.
        EXPECT_GT(drawn, 300);
        EXPECT_LT(drawn, picture.width() * picture.height() / 3);
        EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(picture.pixel(99, 99)), 0);

        if (icon.pointsFromTheTopMiddle) {
            // The tip reaches the top rows in the middle and nowhere else near the top.
            int tipColumns = 0;
            for (int x = 0; x < picture.width(); ++x) {
                bool reaches = false;
                for (int y = 0; y < 6; ++y) {
                    reaches = reaches || qAlpha(picture.pixel(x, y)) >= 128;
                }
                if (reaches) {
                    EXPECT_NEAR(x, 50, 8) << "drawn near the top at column " << x;
                    ++tipColumns;
                }
            }
            EXPECT_GT(tipColumns, 0) << "nothing reaches the top edge";
        }
    }
}

} // namespace
