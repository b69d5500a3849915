/*
 * Holds the palette as constant members and publishes them to QML as read-only properties, so the
 * scene and C++ code read the same values. The scene gets its instance from
 * singletontype_provider, which also stores the pointer that C++ code goes through. A colour needs
 * both a member and a Q_PROPERTY line to be visible in QML. The properties are CONSTANT and have
 * no change signal, so a binding is never told to read a colour again.
 */
#pragma once

#include <QColor>
#include <QObject>

// Used only as pointers in the provider's signature, so a declaration is enough and this header
// pulls in no QML headers.
class QJSEngine;
class QQmlEngine;

namespace Nestra {

// The application's fixed colour palette, the scene's singleton "QmlColors" of module
// "DvControls". Object-layer code reads the scene's instance through qmlColors. "White" and
// "white" are the same colour.
class QmlColors : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QColor White MEMBER white CONSTANT)
    Q_PROPERTY(QColor gray34 MEMBER gray34 CONSTANT)
    Q_PROPERTY(QColor gray35 MEMBER gray35 CONSTANT)
    Q_PROPERTY(QColor gray41 MEMBER gray41 CONSTANT)
    Q_PROPERTY(QColor gray45 MEMBER gray45 CONSTANT)
    Q_PROPERTY(QColor gray55 MEMBER gray55 CONSTANT)
    Q_PROPERTY(QColor gray64 MEMBER gray64 CONSTANT)
    Q_PROPERTY(QColor gray77 MEMBER gray77 CONSTANT)
    Q_PROPERTY(QColor gray100 MEMBER gray100 CONSTANT)
    Q_PROPERTY(QColor gray120 MEMBER gray120 CONSTANT)
    Q_PROPERTY(QColor gray127 MEMBER gray127 CONSTANT)
    Q_PROPERTY(QColor Black MEMBER Black CONSTANT)
    Q_PROPERTY(QColor lightBlue MEMBER lightBlue CONSTANT)
    Q_PROPERTY(QColor darkBlue MEMBER darkBlue CONSTANT)
    Q_PROPERTY(QColor verydarkBlue MEMBER verydarkBlue CONSTANT)
    Q_PROPERTY(QColor mostlyblackBlue MEMBER mostlyblackBlue CONSTANT)
    Q_PROPERTY(QColor speakerColor MEMBER speakerColor CONSTANT)
    Q_PROPERTY(QColor offlineSpeakerColor MEMBER offlineSpeakerColor CONSTANT)
    Q_PROPERTY(QColor disabledSpeakerColor MEMBER disabledSpeakerColor CONSTANT)
    Q_PROPERTY(QColor speakerMeterColor MEMBER speakerMeterColor CONSTANT)
    Q_PROPERTY(QColor red MEMBER red CONSTANT)
    Q_PROPERTY(QColor halfRed MEMBER halfRed CONSTANT)
    Q_PROPERTY(QColor orange MEMBER orange CONSTANT)
    Q_PROPERTY(QColor halfOrange MEMBER halfOrange CONSTANT)
    Q_PROPERTY(QColor yellow MEMBER yellow CONSTANT)
    Q_PROPERTY(QColor halfYellow MEMBER halfYellow CONSTANT)
    Q_PROPERTY(QColor green MEMBER green CONSTANT)
    Q_PROPERTY(QColor halfGreen MEMBER halfGreen CONSTANT)
    Q_PROPERTY(QColor blue MEMBER blue CONSTANT)
    Q_PROPERTY(QColor halfBlue MEMBER halfBlue CONSTANT)
    Q_PROPERTY(QColor cyan MEMBER cyan CONSTANT)
    Q_PROPERTY(QColor halfCyan MEMBER halfCyan CONSTANT)
    Q_PROPERTY(QColor darkCyan MEMBER darkCyan CONSTANT)
    Q_PROPERTY(QColor magenta MEMBER magenta CONSTANT)
    Q_PROPERTY(QColor halfMagenta MEMBER halfMagenta CONSTANT)
    Q_PROPERTY(QColor white MEMBER white CONSTANT)
    Q_PROPERTY(QColor halfWhite MEMBER halfWhite CONSTANT)
    Q_PROPERTY(QColor notImplemented MEMBER notImplemented CONSTANT)

public:
    // Only hands parent to QObject; the colours come from the initialisers below.
    explicit QmlColors(QObject* parent = nullptr);

    // Opaque colours, set once.
    const QColor red{185, 55, 55};
    // The half colours from red to magenta are the midpoint of the full colour and gray35,
    // fractions dropped: red 185, 55, 55 gives (185 + 35) / 2 = 110 and (55 + 35) / 2 = 45. They
    // are written out, so they do not follow a change of the full colour.
    const QColor halfRed{110, 45, 45};
    const QColor orange{243, 120, 53};
    const QColor halfOrange{139, 77, 44};
    const QColor yellow{253, 190, 0};
    const QColor halfYellow{144, 112, 17};
    const QColor green{47, 128, 39};
    const QColor halfGreen{41, 81, 37};
    const QColor blue{0, 78, 162};
    const QColor halfBlue{17, 56, 98};
    const QColor cyan{55, 145, 184};
    const QColor halfCyan{45, 90, 109};
    const QColor darkCyan{39, 61, 71};
    const QColor magenta{219, 25, 87};
    const QColor halfMagenta{127, 30, 61};
    const QColor white{255, 255, 255};
    // An exception among the half colours: the midpoint with gray35 would be 145.
    const QColor halfWhite{195, 195, 195};
    // The number in a gray's name is the level of all three channels on the 0 to 255 scale, not a
    // percentage.
    const QColor gray34{34, 34, 34};
    const QColor gray35{35, 35, 35};
    const QColor gray41{41, 41, 41};
    const QColor gray45{45, 45, 45};
    const QColor gray55{55, 55, 55};
    const QColor gray64{64, 64, 64};
    const QColor gray77{77, 77, 77};
    const QColor gray100{100, 100, 100};
    const QColor gray120{120, 120, 120};
    const QColor gray127{127, 127, 127};
    const QColor Black{0, 0, 0};
    const QColor lightBlue{77, 201, 255};
    // Half of lightBlue in each channel, rounded up: 77, 201, 255 gives 39, 101, 128.
    const QColor darkBlue{39, 101, 128};
    // About 35 percent of lightBlue: 255 * 0.35 = 89.25, stored as 89.
    const QColor verydarkBlue{27, 70, 89};
    // About 15 percent of lightBlue: 255 * 0.15 = 38.25, stored as 38.
    const QColor mostlyblackBlue{11, 30, 38};
    const QColor speakerColor{217, 217, 217};
    const QColor offlineSpeakerColor{QStringLiteral("#6c7b80")};
    // The SVG colour name, which QColor reads as 128, 128, 128; Qt::gray is a different, lighter
    // colour.
    const QColor disabledSpeakerColor{QStringLiteral("gray")};
    // Equal to darkBlue but a value of its own, so a change to one leaves the other as it is.
    const QColor speakerMeterColor{39, 101, 128};
    const QColor notImplemented{QStringLiteral("purple")};
};

// The palette the scene created, or null before the scene first used it.
extern QmlColors* qmlColors;

// Creates the palette for the scene, which owns it, and remembers it in qmlColors.
QObject* singletontype_provider(QQmlEngine* engine, QJSEngine* scriptEngine);

} // namespace Nestra
