/*
 * Pins the palette offered to QML: the names, order and RGB values of its properties, and the
 * global pointer through which C++ reaches the same object. One test walks the meta-object against
 * a table, the other calls the singleton provider by hand and checks what it leaves in
 * Nestra::qmlColors.
 */
#include "QmlColors.h"
#include "QtTestHelpers.h"

#include <QColor>
#include <QMetaProperty>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(QmlColorsTest, ThePaletteHoldsItsColoursInOrder)
{
    struct Row
    {
        const char* name;
        int red, green, blue;
    };
    // Row i is compared with the i-th property of the palette, so the order counts. Names are
    // case-sensitive: "White" and "white" are separate rows of the same colour.
    const Row rows[] = {
        {"White", 255, 255, 255},
        {"gray34", 34, 34, 34},
        {"gray35", 35, 35, 35},
        {"gray41", 41, 41, 41},
        {"gray45", 45, 45, 45},
        {"gray55", 55, 55, 55},
        {"gray64", 64, 64, 64},
        {"gray77", 77, 77, 77},
        {"gray100", 100, 100, 100},
        {"gray120", 120, 120, 120},
        {"gray127", 127, 127, 127},
        {"Black", 0, 0, 0},
        {"lightBlue", 77, 201, 255},
        {"darkBlue", 39, 101, 128},
        {"verydarkBlue", 27, 70, 89},
        {"mostlyblackBlue", 11, 30, 38},
        {"speakerColor", 217, 217, 217},
        {"offlineSpeakerColor", 108, 123, 128},
        {"disabledSpeakerColor", 128, 128, 128},
        {"speakerMeterColor", 39, 101, 128},
        {"red", 185, 55, 55},
        {"halfRed", 110, 45, 45},
        {"orange", 243, 120, 53},
        {"halfOrange", 139, 77, 44},
        {"yellow", 253, 190, 0},
        {"halfYellow", 144, 112, 17},
        {"green", 47, 128, 39},
        {"halfGreen", 41, 81, 37},
        {"blue", 0, 78, 162},
        {"halfBlue", 17, 56, 98},
        {"cyan", 55, 145, 184},
        {"halfCyan", 45, 90, 109},
        {"darkCyan", 39, 61, 71},
        {"magenta", 219, 25, 87},
        {"halfMagenta", 127, 30, 61},
        {"white", 255, 255, 255},
        {"halfWhite", 195, 195, 195},
        {"notImplemented", 128, 0, 128},
    };
    const Nestra::QmlColors palette;
    const QMetaObject* meta = palette.metaObject();
    // propertyOffset() skips the inherited properties, such as objectName of QObject. A wrong
    // count ends the test here, before the loop pairs rows with properties.
    ASSERT_EQ(meta->propertyCount() - meta->propertyOffset(), int(std::size(rows)));
    for (int i = 0; i < int(std::size(rows)); ++i) {
        const QMetaProperty property = meta->property(meta->propertyOffset() + i);
        EXPECT_STREQ(property.name(), rows[i].name);
        EXPECT_TRUE(property.isConstant()) << rows[i].name;
        EXPECT_FALSE(property.isWritable()) << rows[i].name;
        EXPECT_EQ(property.read(&palette).value<QColor>(), QColor(rows[i].red, rows[i].green, rows[i].blue))
            << rows[i].name;
    }
}

TEST(QmlColorsTest, TheSceneCreatesThePaletteTheObjectLayerReads)
{
    // Holds only if nothing run earlier in this process has left the pointer set.
    EXPECT_EQ(Nestra::qmlColors, nullptr);
    QQmlEngine engine;
    // The test owns the returned object; with a parent it would have a second owner.
    std::unique_ptr<QObject> palette(Nestra::singletontype_provider(&engine, &engine));
    EXPECT_EQ(Nestra::qmlColors, palette.get());
    EXPECT_EQ(palette->parent(), nullptr);
    EXPECT_EQ(Nestra::qmlColors->gray64, QColor(64, 64, 64));
    // The unique_ptr deletes the palette on leaving the test, and the global must not go on
    // pointing to it.
    Nestra::qmlColors = nullptr;
}

} // namespace
