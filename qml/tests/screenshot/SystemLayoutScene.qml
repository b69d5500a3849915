import QtQuick 2.8
import QtQuick.Window 2.2
import QtTest 1.2
import DvControls 1.0
import "../host"

// The system layout on the real loudspeaker system with loudspeakers placed (found ones, which
// show their active pictures, and designed offline ones, inactive), rendered with OpenGL and
// saved in the folder OMBREL_SCREENSHOT_DIR names, for a reviewer to look at:
//   system-layout-setup.png         set-up mode, a loudspeaker selected (frame, delete button)
//   system-layout-golive.png        go-live mode, the whole system controlled (blue frame)
//   system-layout-golive-mains.png  go-live mode, the mains pair controlled
SystemLayoutHost {
    id: host
    width: 1100
    height: 760

    Rectangle {
        anchors.fill: parent
        color: "#0a2240"
        z: -1
    }

    TestCase {
        name: "SystemLayoutScene"
        when: windowShown

        function save(name) {
            waitForRendering(host, 2000)
            var path = screenshotDirectory + "/" + name
            grabImage(host).save(path)
            console.log("screenshot: " + path)
        }

        function found(model, type) {
            return host.rig.placeInGroup(host.rig.addProduct(model), type)
        }

        // A new offline loudspeaker of the product.
        function designed(model, type) {
            for (var i = 0; i < speakerProducts.rowCount(); ++i) {
                var product = speakerProducts.deviceAt(i)
                if (product.modelName === model)
                    return host.rig.placeInGroup(product, type)
            }
            return null
        }

        function test_renderTheLayout() {
            compare(GraphicsInfo.api, GraphicsInfo.OpenGL, "rendered with OpenGL")
            verify(screenshotDirectory !== "", "OMBREL_SCREENSHOT_DIR names the output folder")
            mixerModel.rivoModelString = "rivob"
            appState.devPanelState = AppState.Found
            var leftA = found("TarnF1", QmlEnums.LeftMain)
            var leftB = found("TarnF2", QmlEnums.LeftMain)
            var leftC = designed("TarnF3", QmlEnums.LeftMain)
            var rightA = found("TarnF2", QmlEnums.RightMain)
            var rightB = designed("TarnF4", QmlEnums.RightMain)
            var subA = found("TarnS1", QmlEnums.LeftSubs)
            var subB = found("TarnS2", QmlEnums.LeftSubs)
            var subC = designed("TarnS1", QmlEnums.RightSubs)
            var monA = found("TarnF1", QmlEnums.Monitor1)
            var monB = designed("TarnF2", QmlEnums.Monitor2)
            var monC = found("TarnF1", QmlEnums.Monitor2)
            compare(mainsLeftGroupModel.count, 3)
            compare(subsLeftGroupModel.count, 2)
            compare(speakersModeModel.monsAtAux(2).count, 2)
            rightA.editableName = "Stage right"

            // Levels and mutes, as the show gives them.
            speakersModel.editSpeakers = false
            var gains = [[leftA, 0.8], [leftB, 0.6], [leftC, 0.7], [rightA, 0.5], [rightB, 0.9], [subA, 0.75],
                         [subB, 0.4], [subC, 0.6], [monA, 0.3], [monB, 0.55], [monC, 0.65]]
            for (var i = 0; i < gains.length; ++i)
                speakersModel.setSpeakerGain(gains[i][0], gains[i][1])
            speakersModel.setSpeakerMute(subB, true)
            speakersModel.setSpeakerMute(monB, true)

            appState.appMode = AppState.SetupMode
            speakersModel.selectedSpeaker = leftB
            save("system-layout-setup.png")

            speakersModel.selectedSpeaker = null
            appState.appMode = AppState.GoLiveMode
            compare(speakersModel.selectedGroupType, QmlEnums.SystemGroup)
            save("system-layout-golive.png")

            speakersModel.selectedGroupType = QmlEnums.MainsLR
            save("system-layout-golive-mains.png")
        }
    }
}
