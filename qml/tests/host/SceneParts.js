.pragma library

// The parts under item that draw something now: shown rectangles with a colour or border,
// texts, pictures and canvases, by type name.
function drawnParts(item) {
    var parts = []
    for (var i = 0; i < item.children.length; ++i) {
        var child = item.children[i]
        if (!child.visible)
            continue
        var type = String(child).split("(")[0].split("_")[0]
        if ((type === "QQuickRectangle" && (child.color.a > 0 || child.border.width > 0))
                || type === "QQuickText" || type === "QQuickImage" || type === "QQuickCanvasItem")
            parts.push(type)
        parts = parts.concat(drawnParts(child))
    }
    return parts
}
