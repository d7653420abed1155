import QtQuick

// Makes its parent's area a PointerArea.
View {
    id: root
    readonly property alias pressed: mouse.pressed

    anchors.fill: parent

    MouseArea {
        id: mouse
        function fromCentre(event) {
            const point = mapToItem(Theme.canvas, event.x, event.y)
            return Qt.point(point.x - Theme.canvas.width / 2, point.y - Theme.canvas.height / 2)
        }

        anchors.fill: parent
        preventStealing: true
        onPressed: event => root.node.press(fromCentre(event))
        onPositionChanged: event => root.node.move(fromCentre(event))
        onReleased: event => root.node.release(fromCentre(event))
    }
}
