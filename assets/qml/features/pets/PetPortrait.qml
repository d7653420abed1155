import QtQuick
import "../../kit"

// A pet's picture in a ring of its quality's colour.
View {
    id: root
    property int side: 112
    readonly property color tint: node.color || Theme.line

    implicitWidth: side
    implicitHeight: side

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Qt.tint(Theme.well, Theme.faded(root.tint, 0.14))
        border { width: 2; color: root.tint }
    }
    Picture { anchors { fill: parent; margins: root.side / 10 } sprite: root.node.sprite }
}
