import QtQuick

// The frame of an item cell in one of the nine qualities; quality 0 is an empty cell.
Rectangle {
    id: root
    property int quality: 0
    property bool selected: false
    readonly property color tint: Theme.quality(quality)

    function washed(strength: real): color {
        return quality > 0 ? Qt.tint(Theme.well, Theme.faded(tint, strength)) : Theme.well
    }

    implicitWidth: Theme.cell
    implicitHeight: Theme.cell
    radius: Theme.radius - 1
    border.width: selected ? 3 : quality > 0 ? 2 : 1
    border.color: selected ? Theme.highlight : quality > 0 ? tint : Theme.line
    gradient: Gradient {
        GradientStop { position: 0; color: root.washed(root.selected ? 0.16 : 0) }
        GradientStop { position: 1; color: root.washed(root.selected ? 0.36 : 0.22) }
    }
}
