import QtQuick 2.6
import QtTest 1.2
import "qrc:///Components"
import "qrc:///Popups"
import "host"

// The tour waiting for the prompts that wait for the user's answer, on the real onboarding
// wizard and tip bubble: the host's list of waiting prompts holds the wizard as the main window's
// does, and the prompts are the real ones, made by a screen.
SetupHost {
    id: host

    Binding {
        target: onBoardingWizard
        property: "held"
        value: answersAwaited.any
    }

    Rectangle {
        id: tipTarget
        x: 100
        y: 100
        width: 80
        height: 40
        color: "#334455"
    }

    Connections {
        target: onBoardingWizard
        function onCurrentStepChanged(step) { onboardingBase.hilitItem = tipTarget }
    }

    // A screen made only while it is shown, with a prompt of its own.
    Loader {
        id: screen
        active: false
        sourceComponent: Item {
            property alias prompt: question
            ActionPromptPopup {
                id: question
                objectName: "screenQuestion"
                width: 400
                height: 200
                titleString: "Leave this screen?"
                actionString: "OK"
                onActionBtnClicked: close()
            }
        }
    }

    Component {
        id: presetSaveComponent
        PresetSaveWindow {
            x: 200
            y: 150
            width: 450 * scaleFactor
            height: 250 * scaleFactor
            dialogTitle: "Save channel preset"
        }
    }

    TestCase {
        name: "TourHold"
        when: windowShown

        function init() {
            onboardingBase.close()
            tryCompare(onboardingBase, "visible", false)
            onBoardingWizard.reset()
            onBoardingWizard.show("OB_EQ")
            tryCompare(onboardingBase, "opened", true)
        }

        function cleanup() {
            screen.active = false
            tryCompare(answersAwaited, "any", false)
            onboardingBase.close()
            tryCompare(onboardingBase, "visible", false)
        }

        function clickItem(item) {
            var p = item.mapToItem(host, item.width / 2, item.height / 2)
            mouseClick(host, p.x, p.y)
        }

        // The screen goes, its prompt open: the prompt leaves the list and the tip opens again.
        function test_aPromptThatGoesWhileShownLetsTheTourGoOn() {
            screen.active = true
            var prompt = screen.item.prompt
            prompt.open()
            tryCompare(onboardingBase, "visible", false)
            verify(onBoardingWizard.held, "the open prompt holds the tour")
            screen.active = false
            tryCompare(onBoardingWizard, "held", false)
            tryCompare(onboardingBase, "opened", true)
            compare(onBoardingWizard.stepID, "OB_EQ")
        }

        // The window that asks for a preset's name waits for its answer: no tip over it, and
        // Cancel brings the tip back.
        function test_presetSaveWindowHoldsTheTour() {
            var window = createTemporaryObject(presetSaveComponent, host)
            window.open()
            tryCompare(window, "opened", true)
            tryCompare(onboardingBase, "visible", false)
            onBoardingWizard.show("OB_DYN")
            verify(!onboardingBase.visible, "no tip opens over it")
            clickItem(findChild(window.contentItem, "cancelBtn"))
            tryCompare(window, "visible", false)
            tryCompare(onboardingBase, "opened", true)
            compare(onBoardingWizard.stepID, "OB_DYN")
        }
    }
}
