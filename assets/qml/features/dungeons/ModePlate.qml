import QtQuick
import QtQuick.Layouts
import "../../kit"

// A plate in a mode's colours, with its emblem on the left and a column beside it. It draws a node
// that has an Emblem.
View {
    id: root
    default property alias content: column.data
    readonly property string emblem: node.child("Emblem").sprite
    readonly property color ground: Theme.modeGround(emblem)
    readonly property color accent: Theme.modeAccent(emblem)
    property int emblemSize: 72

    Layout.fillWidth: true
    implicitHeight: emblemSize + 2 * Theme.gap
    children: [
        Rectangle {
            anchors.fill: parent
            radius: Theme.radius + 2
            border.color: Theme.faded(root.accent, 0.45)
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.lighter(root.ground, 1.45) }
                GradientStop { position: 1; color: Qt.tint(Theme.panel, Theme.faded(root.ground, 0.4)) }
            }
        },
        Rectangle {
            id: halo
            anchors { left: parent.left; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            width: root.emblemSize
            height: width
            radius: width / 2
            color: Theme.faded(root.accent, 0.2)

            Picture { anchors.fill: parent; sprite: root.emblem }
        },
        ColumnLayout {
            id: column
            anchors {
                left: halo.right
                right: parent.right
                margins: Theme.gap
                verticalCenter: parent.verticalCenter
            }
            spacing: 2
        }
    ]
}
