import QtQuick
import QtQuick.Layouts
import "../../kit"

// A BattleField, scaled to the room it has. `tint` colours the ground.
View {
    id: root
    property color tint: Theme.meadow
    readonly property int columns: 7
    readonly property int rows: 8
    readonly property int cell: 73
    readonly property int rim: 2

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.maximumHeight: implicitHeight
    implicitWidth: field.width + 2 * rim
    implicitHeight: (width - 2 * rim) * rows / columns + 2 * rim

    Item {
        id: field
        anchors.centerIn: parent
        width: root.columns * root.cell
        height: root.rows * root.cell
        // Pictures and type are crisper, and far cheaper to draw, at their own size.
        readonly property real fit: Math.min((root.width - 2 * root.rim) / width,
                                             (root.height - 2 * root.rim) / height)
        scale: fit >= 1 && fit < 1.03 ? 1 : Math.max(0.1, fit)

        Rectangle {
            anchors { fill: parent; margins: -root.rim }
            radius: Theme.radius + 2
            color: root.tint
            border.color: Theme.faded(Theme.gold, 0.4)
        }
        Repeater {
            model: root.columns * root.rows / 2

            Rectangle {
                required property int index
                readonly property int square: 2 * index + 1
                x: square % root.columns * root.cell + 1
                y: Math.floor(square / root.columns) * root.cell + 1
                width: root.cell - 2
                height: root.cell - 2
                radius: 4
                color: Qt.tint(Qt.lighter(root.tint, 1.2), Theme.faded(Theme.text, 0.02 + 0.03 * y / field.height))
            }
        }
        PlacedRows { widget: "[PlayerRoot]"; anchors.fill: parent; delegate: UnitFigure {} }
        PlacedRows { widget: "[EffectRoot]"; anchors.fill: parent; clip: true; delegate: EffectPicture {} }
        // A second pass, so that no figure or effect covers a name or a number.
        PlacedRows {
            widget: "[PlayerRoot]"
            anchors.fill: parent
            delegate: UnitLabels { fieldSize: Qt.size(field.width, field.height) }
        }
    }
}
