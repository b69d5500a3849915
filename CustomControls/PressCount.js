.pragma library

// The scene-wide count of sliders, dials and pan controls held at this moment, kept in the
// mixer model. The channel area scrolls, and dials and pan controls take a new press, only
// while it is 0. It stays within 0 to 10.

function take(model) {
    model.pressedSlidersCount = Math.min(10, model.pressedSlidersCount + 1)
}

function letGo(model) {
    model.pressedSlidersCount = Math.max(0, model.pressedSlidersCount - 1)
}

// Number of whole steps a drag of `distance` takes when one step is `stepLength` long: none
// until the distance reaches one step, then the distance divided by the step rounded up.
// A step of no length takes no step.
function dragSteps(distance, stepLength) {
    if (!(stepLength > 0) || !(distance >= stepLength))
        return 0
    return Math.ceil(distance / stepLength)
}
