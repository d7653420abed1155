import QtQuick
import "../../kit"

// An EffectAnimation. Its picture is rendered once, at one size, and stretched from frame to frame.
View {
    Placed {
        id: frame
        widget: "img_Effect"

        Image {
            anchors.fill: parent
            source: Theme.art(frame.node.sprite)
            sourceSize.width: 256 * Theme.pixelsPerUnit
        }
    }
}
