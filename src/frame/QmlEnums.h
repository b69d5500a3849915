/*
 * Gives names to the integer codes that the scene and C++ code share, with Q_ENUM entering each
 * enumeration in the class's meta-object.
 */
#pragma once

#include <QObject>

namespace Nestra {

// Enumerations the scene refers to as QmlEnums.<Value>; never instantiated by the scene.
class QmlEnums : public QObject
{
    Q_OBJECT

public:
    enum StateTypes
    {
        Available = 0,
        Active = 1,
        Unavailable = 2
    };
    Q_ENUM(StateTypes)

    enum RoundingTypes
    {
        MoreSquare = 0,
        MoreRound = 1
    };
    Q_ENUM(RoundingTypes)

    enum GroupTypes
    {
        // The enumerations are unscoped, so a value name can occur only once in the whole class:
        // None is taken here, and the zero of ChannelTypes is NoChType.
        None = 0,
        DevicePool = 1,
        RightMain = 2,
        LeftMain = 3,
        LeftSubs = 4,
        RightSubs = 5,
        // Monitor n has the value n + 5, so Monitor8 is 13.
        Monitor1 = 6,
        Monitor2 = 7,
        Monitor3 = 8,
        Monitor4 = 9,
        Monitor5 = 10,
        Monitor6 = 11,
        Monitor7 = 12,
        Monitor8 = 13,
        SystemGroup = 14,
        MainsLR = 15,
        SubsLR = 16
    };
    Q_ENUM(GroupTypes)

    enum OsTypes
    {
        Unknown = 0,
        iOS = 1,
        Android = 2,
        Windows = 3
    };
    Q_ENUM(OsTypes)

    enum ChannelTypes
    {
        NoChType = 0,
        System = 1,
        Mains = 2,
        Subs = 3
    };
    Q_ENUM(ChannelTypes)

    explicit QmlEnums(QObject* parent = nullptr)
        : QObject(parent)
    {}
};

} // namespace Nestra
