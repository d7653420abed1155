import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// A scrolling grid that draws only the cells in sight. Cells are square unless given a height.
View {
    id: root
    property Component delegate
    property int columns: 6
    property int spacing: 6
    property real rowHeight: grid.cellWidth - spacing
    property string emptyText: "暂无内容"
    property string emptySprite
    readonly property alias count: grid.count

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitWidth: 100
    implicitHeight: 120

    GridView {
        id: grid
        anchors { fill: parent; rightMargin: -root.spacing }
        clip: true
        // Never tiny, or a grid that has no width yet would make every cell.
        cellWidth: Math.max(Theme.touch, Math.floor(width / root.columns))
        cellHeight: root.rowHeight + root.spacing
        cacheBuffer: 0
        currentIndex: -1
        boundsBehavior: Flickable.StopAtBounds
        model: root.node.rows
        delegate: RowSlot {
            width: grid.cellWidth - root.spacing
            height: root.rowHeight
            delegate: root.delegate
        }
        T.ScrollBar.vertical: ScrollMark { parent: root }
    }
    EmptyNote { visible: grid.count === 0; text: root.emptyText; sprite: root.emptySprite }
}
