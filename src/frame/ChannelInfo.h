/*
 * Registers three plain enumerations with Qt's meta-object system, so their names and values can
 * be looked up at run time; the class keeps no state of its own.
 */
#pragma once

#include <QObject>

namespace Nestra {

// Enumerations of mixer channel states, views and types for the scene.
class ChannelInfo : public QObject
{
    Q_OBJECT

public:
    enum ChannelState
    {
        Normal = 0,
        Grouped = 1,
        GroupMaster = 2,
        Paired = 3,
        DrumKit = 4,
        MediaPlayer = 5
    };
    // The enumerations are unscoped, so their enumerators share the class's scope and each name
    // must be unique across all three.
    Q_ENUM(ChannelState)

    enum ChannelView
    {
        EmptyView = 0,
        NormalView = 1,
        MultiSelectView = 2,
        ExpandedView = 3,
        HiddenView = 4,
        InputView = 5,
        FxView = 6,
        EqView = 7,
        DynamicView = 8
    };
    Q_ENUM(ChannelView)

    enum ChannelType
    {
        InputChannel = 0,
        AuxChannel = 1,
        LineInput = 2,
        AuxSendChannel = 3,
        FxRetunsChannel = 4,
        MediaPlayerChannel = 5
    };
    Q_ENUM(ChannelType)

    explicit ChannelInfo(QObject* parent = nullptr)
        : QObject(parent)
    {}
};

} // namespace Nestra
