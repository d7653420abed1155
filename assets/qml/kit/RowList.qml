import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// A scrolling list that draws only the rows in sight.
View {
    id: root
    property Component delegate
    property alias spacing: list.spacing
    property string emptyText: "暂无内容"
    property string emptySprite
    // For a log: keeps the newest row in sight.
    property bool followsEnd: false
    readonly property alias count: list.count
    readonly property bool scrolled: !list.atYBeginning

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitWidth: 100
    implicitHeight: 120

    ListView {
        id: list
        function showEnd() {
            if (!root.followsEnd || moving) return
            // A jump that ends where it began leaves the list blank, as when a full log gains a line.
            contentY += spacing + 1
            positionViewAtEnd()
        }

        anchors.fill: parent
        clip: true
        spacing: Theme.gap
        cacheBuffer: 0
        currentIndex: -1
        boundsBehavior: Flickable.StopAtBounds
        model: root.node.rows
        delegate: RowSlot { width: list.width; delegate: root.delegate }
        T.ScrollBar.vertical: ScrollMark { parent: root }
        // A new model makes its first row current, which would keep that row drawn.
        onModelChanged: currentIndex = -1
        onHeightChanged: Qt.callLater(showEnd)
    }
    Connections {
        target: root.node.rows
        function onCountChanged() { Qt.callLater(list.showEnd) }
    }
    EmptyNote { visible: list.count === 0; text: root.emptyText; sprite: root.emptySprite }
}
