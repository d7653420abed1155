import QtQuick

// A framed column.
Stack {
    id: root
    property color color: Theme.panel
    property color edge: Theme.line

    padding: Theme.margin
    background: Rectangle {
        anchors.fill: parent
        radius: Theme.radius + 2
        color: root.color
        border.color: root.edge
    }
}
