import QtQuick
import QtQuick.Layouts

// A column without a frame: the root of a tab's view, or a group that hides with one node.
View {
    id: root
    default property alias content: column.data
    property alias spacing: column.spacing
    property int padding: 0
    property alias background: backdrop.data

    Layout.fillWidth: true
    implicitWidth: 100
    implicitHeight: column.implicitHeight + 2 * padding
    children: [
        Item { id: backdrop; anchors.fill: parent },
        ColumnLayout { id: column; anchors.fill: parent; anchors.margins: root.padding; spacing: Theme.gap }
    ]
}
