import QtQuick
import QtQuick.Layouts

// The place of large buttons. While all are hidden it shows `text` in a dim outline, so nothing jumps.
Item {
    id: root
    default property alias content: row.data
    property string text

    Layout.fillWidth: true
    implicitWidth: 72
    implicitHeight: Theme.mainButton
    children: [
        Rectangle {
            anchors.fill: parent
            visible: row.visibleChildren.length === 0
            radius: Theme.radius
            color: Theme.well
            border.color: Theme.line

            PlainText { anchors.centerIn: parent; text: root.text; color: Theme.dim }
        },
        ButtonRow { id: row; anchors.fill: parent }
    ]
}
