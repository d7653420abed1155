import QtQuick
import QtQuick.Layouts
import "../../kit"

// Six columns and three lines of slots around the hero; the special set lies under the hero's feet.
View {
    id: root
    readonly property int spacing: 6
    readonly property real step: (width - 2 * Theme.gap + spacing) / 6
    readonly property real cellHeight: 78
    // The column and line of each slot.
    readonly property var places: [[0, 0], [1, 0], [1, 1], [0, 1], [4, 0], [5, 0], [4, 1], [5, 1],
                                   [5, 2], [0, 2], [1, 2], [2, 2], [3, 2], [4, 2]]

    Layout.fillWidth: true
    implicitHeight: 3 * cellHeight + 2 * spacing + 2 * Theme.gap

    Panel { anchors.fill: parent }
    Picture {
        widget: "Portrait"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.gap }
        width: 2 * root.cellHeight
        height: width
    }
    View {
        id: slots
        widget: "slots"
        anchors { fill: parent; margins: Theme.gap }

        Repeater {
            model: slots.node.rows
            Com_Box {
                required property var row
                required property int index
                readonly property var place: root.places[index] ?? [0, 0]
                source: row
                x: Math.round(place[0] * root.step)
                y: place[1] * (root.cellHeight + root.spacing)
                width: Math.round(root.step) - root.spacing
                height: root.cellHeight
            }
        }
    }
}
