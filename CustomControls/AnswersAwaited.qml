import QtQuick 2.6

// The prompts shown now that wait for the user's answer. The window owns one and holds its
// tour while any prompt is in it: no tip opens over a prompt, and one that is open closes and
// comes back once the prompt is answered. Prompts put themselves in and take themselves out
// (through AnswerAwaited); nothing else keeps a list of them.
QtObject {
    id: answers

    // The waiting prompts, each once.
    property var waiting: []
    readonly property bool any: waiting.length > 0
    // Prompts that went while they waited (each puts itself here as it goes); they leave the
    // list in a later turn of the event loop, after the view that took them has gone, so that
    // nothing opens into that view while it goes. When the whole window goes, the list goes
    // with it and nothing follows.
    property var gone: []

    function hold(prompt, waits) {
        var at = waiting.indexOf(prompt)
        if (waits && at < 0)
            waiting = waiting.concat([prompt])
        else if (!waits && at >= 0)
            waiting = waiting.slice(0, at).concat(waiting.slice(at + 1))
    }

    function dropGone() {
        var left = gone
        gone = []
        waiting = waiting.filter(function(prompt) { return left.indexOf(prompt) < 0 })
    }

    onGoneChanged: {
        if (gone.length > 0)
            Qt.callLater(answers.dropGone)
    }
}
