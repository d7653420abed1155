import QtQuick

// Makes its parent's area a PointerArea.
View {
    id: root
    readonly property alias pressed: mouse.pressed

    anchors.fill: parent

    MouseArea {
        id: mouse
        // Kept off the edge, so that nothing can be dragged out of reach.
        function within(position, extent) {
            return Math.max(Theme.margin, Math.min(position, extent - Theme.margin)) - extent / 2
        }
        function fromCentre(event) {
            const point = mapToItem(Theme.canvas, event.x, event.y)
            return Qt.point(within(point.x, Theme.canvas.width), within(point.y, Theme.canvas.height))
        }

        anchors.fill: parent
        preventStealing: true
        onPressed: event => root.node.press(fromCentre(event))
        onPositionChanged: event => root.node.move(fromCentre(event))
        onReleased: event => root.node.release(fromCentre(event))
    }
}
