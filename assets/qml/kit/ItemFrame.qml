import QtQuick

// The frame of an item cell in one of the nine qualities; quality 0 is an empty cell.
Rectangle {
    id: root
    property int quality: 0
    property bool selected: false
    readonly property color tint: Theme.quality(quality)

    implicitWidth: Theme.cell
    implicitHeight: Theme.cell
    radius: Theme.radius - 1
    border.width: quality > 0 ? 2 : 1
    border.color: quality > 0 ? tint : Theme.line
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.well }
        GradientStop { position: 1; color: root.quality > 0 ? Qt.tint(Theme.well, Theme.faded(root.tint, 0.24)) : Theme.well }
    }

    Rectangle {
        visible: root.selected
        anchors { fill: parent; margins: 3 }
        radius: root.radius - 2
        color: Theme.faded(Theme.gold, 0.08)
        border { width: 2; color: Theme.paleGold }
    }
}
