import QtQuick 2.12
import QtTest 1.2

// A case that looks at what the screen shows (the picture the renderer left, regions it failed
// to redraw included): where an item painted, and whether two paintings meet. A platform that
// keeps no picture of the screen skips the case.
TestCase {
    // The scene's root: boxes are given in its coordinates.
    property Item scene: parent

    // Takes the screen's picture once the window has shown a frame of the scene as it is now
    // (what the case changed included).
    function takePicture() {
        verify(screenPicture.drawn(scene), "the window shows a frame")
        if (!screenPicture.take(scene))
            skip("this platform keeps no picture of the screen")
    }

    // What the screen shows now, for a reviewer: saved as <name>.png in the folder the run
    // names in OMBREL_SCREENSHOT_DIR ("-software" ends the name under the software renderer).
    function shoot(name) {
        if (screenshotDirectory === "")
            return
        takePicture()
        var suffix = GraphicsInfo.api === GraphicsInfo.Software ? "-software" : ""
        verify(screenPicture.save(screenshotDirectory + "/" + name + suffix + ".png"), name)
    }

    // An item's box in the scene, grown by `reach` pixels on every side, in whole pixels
    // within the scene.
    function sceneBox(item, reach) {
        var p = item.mapToItem(scene, 0, 0)
        var x0 = Math.max(0, Math.floor(p.x - reach))
        var y0 = Math.max(0, Math.floor(p.y - reach))
        var x1 = Math.min(scene.width, Math.ceil(p.x + item.width + reach))
        var y1 = Math.min(scene.height, Math.ceil(p.y + item.height + reach))
        return { x: x0, y: y0, width: Math.max(0, x1 - x0), height: Math.max(0, y1 - y0) }
    }

    // The box of the pixels an item paints: those that change when it is made transparent,
    // looked for up to `reach` pixels beyond its own box (a text's lines may run beyond it).
    // Null when it paints none.
    function paintedBounds(item, reach) {
        var box = sceneBox(item, reach === undefined ? 4 : reach)
        takePicture()
        screenPicture.keep()
        var opacity = item.opacity
        item.opacity = 0
        takePicture()
        item.opacity = opacity
        var changed = screenPicture.changedWithin(scene, Qt.rect(box.x, box.y, box.width, box.height))
        verify(screenPicture.drawn(scene), "the window shows a frame")
        return changed.width > 0 ? { x: changed.x, y: changed.y, width: changed.width, height: changed.height } : null
    }

    // Whether two boxes share a pixel, or come within `clearance` pixels of each other.
    function overlap(a, b, clearance) {
        var c = clearance || 0
        return a.x < b.x + b.width + c && b.x < a.x + a.width + c && a.y < b.y + b.height + c
                && b.y < a.y + a.height + c
    }

    // Fails when the paintings of `a` and `b` share a pixel or come within `clearance` pixels
    // of each other (neither may be missing); gives both boxes.
    function verifyApart(a, b, what, clearance) {
        var pa = paintedBounds(a)
        var pb = paintedBounds(b)
        verify(pa && pb, what + ": both painted")
        verify(!overlap(pa, pb, clearance), what + ": " + JSON.stringify(pa) + " and " + JSON.stringify(pb)
               + (clearance ? " closer than " + clearance : " meet"))
        return [pa, pb]
    }
}
