import QtQuick
import QtQuick.Layouts

// A short list, drawn whole and as high as its rows, in one or more columns.
View {
    id: root
    property Component delegate
    property int columns: 1
    property int spacing: Theme.gap
    property string emptyText
    property string emptySprite
    readonly property int count: node.rows.count

    Layout.fillWidth: true
    implicitWidth: 100
    implicitHeight: count > 0 ? grid.implicitHeight : emptyText ? Theme.touch + 2 * note.side : 0

    // A layout, not a positioner, since it knows its height before the next frame.
    GridLayout {
        id: grid
        width: root.count < root.columns ? implicitWidth : root.width
        columns: root.columns
        rowSpacing: root.spacing
        columnSpacing: root.spacing

        Repeater {
            model: root.node.rows
            RowSlot {
                implicitWidth: Math.max(1, Math.floor((root.width + root.spacing) / root.columns - root.spacing))
                Layout.fillWidth: true
                Layout.fillHeight: true
                delegate: root.delegate
            }
        }
    }
    EmptyNote { id: note; visible: root.count === 0; text: root.emptyText; sprite: root.emptySprite }
}
