import QtQuick 2.6
import ChannelInfo 1.0
import DvControls 1.0
import "qrc:///Components"

// The one delegate of the mixer screen's strip lists (the mixer model's row and the aux-send
// row). It loads the strip for its row's channel `mixerChannel`: by the channel's state, and
// for a channel in the normal state by its type; a group master's strip and a paired
// channel's only with the row's `groupModel` or `pairModel` they drive. It hides an empty
// slot while the application is live and sizes itself to the strip plus a gap of 20 to its
// right. A change of the state or type swaps the strip; a change of the view or the mode
// only shows, hides and resizes the row.
Item {
    id: commonDelegateRoot

    // The row's channel; none in a list whose rows have no such role (the row then shows
    // nothing and takes no room).
    readonly property QtObject channel: typeof mixerChannel !== "undefined" ? mixerChannel : null
    // Whether the row is still in the model. The list keeps a removed row's delegate until it
    // next lays itself out, while the change that removed the row (a pair or group formed or
    // dissolved) goes on to change the channel, its neighbours and the mixer model: the strip
    // goes with its row, so that none of its bindings reads the gone row's roles, undefined
    // from then on.
    readonly property bool inModel: index >= 0

    visible: channel !== null
             && (channel.channelView >= ChannelInfo.NormalView || appState.appMode === AppState.SetupMode)
    width: visible ? loader.width + 20 * scaleFactor : 0
    height: visible && ListView.view ? ListView.view.height - 20 * scaleFactor : 0

    // Whether some of the row lies inside its list's view. The list keeps strips on either
    // side of the view; their meters stand still until they scroll in.
    readonly property bool inView: !ListView.view
                                   || (x + width > ListView.view.contentX
                                       && x < ListView.view.contentX + ListView.view.width)

    Component {
        id: cd
        ChannelDelegate { metersShown: commonDelegateRoot.inView }
    }
    Component {
        id: gd
        GroupDelegate { metersShown: commonDelegateRoot.inView }
    }
    Component {
        id: pd
        PairDelegate { metersShown: commonDelegateRoot.inView }
    }
    Component {
        id: mp
        PlayBackStrip { metersShown: commonDelegateRoot.inView }
    }
    Component {
        id: ld
        LineInDelegate { metersShown: commonDelegateRoot.inView }
    }
    Component {
        id: fxd
        FxReturnsDelegate { metersShown: commonDelegateRoot.inView }
    }

    Loader {
        id: loader
        objectName: "stripLoader"
        height: commonDelegateRoot.height
        width: childrenRect.width
        // Hidden outside the view, the strip leaves the scene: the renderer no longer walks
        // its items at every frame.
        visible: commonDelegateRoot.visible && commonDelegateRoot.inView
        sourceComponent: {
            var channel = commonDelegateRoot.channel
            if (!channel || !commonDelegateRoot.inModel)
                return undefined
            var state = channel.channelState
            if (state === ChannelInfo.Normal) {
                if (channel.channelType === ChannelInfo.LineInput)
                    return ld
                if (channel.channelType === ChannelInfo.FxRetunsChannel)
                    return fxd
                return cd
            }
            if (state === ChannelInfo.GroupMaster)
                return groupModel ? gd : undefined
            if (state === ChannelInfo.Paired)
                return pairModel ? pd : undefined
            if (state === ChannelInfo.MediaPlayer)
                return mp
            return undefined
        }
    }
}
