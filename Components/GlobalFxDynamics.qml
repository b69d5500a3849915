import QtQuick 2.6

// The dynamics page of an effects return: the compressor panel on the return's own model
// (the strip's mixerChannel), at full size whatever the strip's view.
CompressorPanel {
    mixerChModel: mixerChannel
    expanded: true
}
