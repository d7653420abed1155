import QtQuick
import QtQuick.Layouts

// A dialog over the shaded game: a title, a close button and a column.
View {
    id: root
    default property alias content: body.content
    property string title: titleWidget ? node.child(titleWidget).text : ""
    property string titleWidget
    property string closeWidget: "Btn_Close"
    // A button that is tapped by a tap outside the frame.
    property string outsideWidget
    // As high as the smallest canvas allows; otherwise as high as its content.
    property bool tall: false
    // Hangs from the top bar, so that its tabs stay under the finger when its height changes.
    property bool hanging: tall
    property int frameWidth: width - 2 * Theme.margin
    property alias spacing: body.spacing

    anchors.fill: parent
    children: [
        Rectangle {
            anchors.fill: parent
            color: Theme.shade
            Shield {}
            TapArea { widget: root.outsideWidget; enabled: bound }
        },
        Rectangle {
            readonly property int bars: Theme.topBarHeight + Theme.bottomBarHeight - Theme.gap
            readonly property int highest: root.height - bars
            x: Math.round((root.width - width) / 2)
            y: Theme.topBarHeight + 2 + (root.hanging ? 0 : Math.round((highest - height) / 2))
            width: root.frameWidth
            height: root.tall ? Theme.canvasHeight - bars
                              : Math.min(highest, header.height + body.implicitHeight)
            radius: Theme.radius + 4
            color: Theme.bar
            border.color: Theme.faded(Theme.gold, 0.55)

            // Drawn in software, only a solid rectangle with square corners hides what lies below
            // it. This one fills the frame inside its round corners, so the game moving under a
            // dialog costs no drawing there, nor does it redraw the dialog's own texts.
            Rectangle {
                anchors { fill: parent; margins: parent.radius }
                color: parent.color
            }
            Shield {}
            Item {
                id: header
                width: parent.width
                height: 56

                Heading {
                    anchors { fill: parent; leftMargin: 56; rightMargin: 56 }
                    title: root.title
                    color: (root.titleWidget && root.node.child(root.titleWidget).color) || Theme.gold
                }
                ActionButton {
                    objectName: "close"
                    anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
                    width: Theme.touch
                    widget: root.closeWidget
                    visible: bound && node.active
                    text: "×"
                    size: 24
                }
                Divider {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 1 }
                }
            }
            Stack {
                id: body
                anchors { fill: parent; topMargin: header.height }
                padding: Theme.margin
            }
        }
    ]
}
