import QtQuick
import QtQuick.Layouts

// A caption on the left and a widget's text on the right.
View {
    id: root
    property string caption
    property color color: Theme.text
    property int size: Theme.bodySize

    Layout.fillWidth: true
    implicitWidth: 120
    implicitHeight: 30

    Caption { id: name; text: root.caption; size: root.size; anchors.verticalCenter: parent.verticalCenter }
    Label {
        anchors {
            left: name.right
            leftMargin: Theme.gap
            right: parent.right
            verticalCenter: parent.verticalCenter
        }
        text: root.node.text
        color: root.node.color || root.color
        size: root.size
        align: Text.AlignRight
    }
}
