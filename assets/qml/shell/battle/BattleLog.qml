import QtQuick
import QtQuick.Layouts
import "../../kit"

// A BattleLog: it keeps its newest line in sight.
Panel {
    id: root
    property string emptyText: "暂无战报"

    Layout.fillHeight: true
    Layout.minimumHeight: 120
    padding: Theme.margin - 2

    RowList {
        widget: "lines"
        implicitHeight: 70
        spacing: 5
        followsEnd: true
        emptyText: root.emptyText
        delegate: Label { text: node.text; wrap: true; size: Theme.denseSize }

        // The oldest line in sight fades out rather than being cut.
        Rectangle {
            width: parent.width
            height: 18
            visible: parent.scrolled
            gradient: Gradient {
                GradientStop { position: 0; color: root.color }
                GradientStop { position: 1; color: Theme.faded(root.color, 0) }
            }
        }
    }
}
