import QtQuick
import "../../kit"

// An EffectAnimation. Its picture is rendered once, at one size, and stretched from frame to frame.
View {
    Placed {
        id: frame
        widget: "img_Effect"

        Image {
            anchors.fill: parent
            // One that covers several cells lets the figures show through.
            opacity: Math.min(width, height) > 1.5 * Theme.cell ? 0.6 : 1
            source: Theme.art(frame.node.sprite)
            sourceSize.width: 256 * Theme.pixelsPerUnit
        }
    }
}
