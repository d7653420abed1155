import QtQuick
import "kit"

// The canvas: at least 540 x 1080 units, scaled to the window and stretched along its longer side.
Rectangle {
    id: window
    width: Theme.canvasWidth
    height: Theme.canvasHeight
    color: Theme.night

    Rectangle {
        id: canvas
        objectName: "canvas"
        anchors.centerIn: parent
        scale: Math.max(0.1, Math.min(window.width / Theme.canvasWidth, window.height / Theme.canvasHeight))
        width: Math.min(window.width / scale, Theme.widestCanvas)
        height: window.height / scale
        color: Theme.ground
        clip: true
    }

    Binding { target: Theme; property: "canvas"; value: canvas }
    // Whole steps, so that dragging the window's edge does not redraw every picture all the time.
    Binding { target: Theme; property: "pixelsPerUnit"; value: Math.ceil(canvas.scale * 2) / 2 }
}
