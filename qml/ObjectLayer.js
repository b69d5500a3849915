.pragma library

// Reaching members of the object layer that a given build may not publish yet. Reading an
// absent property gives undefined, which the scene turns into a default where it binds;
// calls and writes go through these functions, which skip an absent member instead of
// stopping the handler that uses it.

// Calls object[method](args...) when the object has such a method; undefined otherwise.
function call(object, method) {
    if (!object || typeof object[method] !== "function")
        return undefined
    return object[method].apply(object, Array.prototype.slice.call(arguments, 2))
}

// Writes object[property] = value when the object has that property.
function assign(object, property, value) {
    if (object && object[property] !== undefined)
        object[property] = value
}

// The property's value, or the fallback while the object does not have it.
function read(object, property, fallback) {
    if (!object || object[property] === undefined)
        return fallback
    return object[property]
}
