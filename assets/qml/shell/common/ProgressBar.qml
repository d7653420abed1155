import QtQuick
import QtQuick.Layouts
import "../../kit"

// A Com_Progress or an HP_Progress: a bar with its numbers across it.
View {
    id: root
    property alias color: bar.color
    property alias radius: bar.radius

    Layout.fillWidth: true
    implicitWidth: 100
    implicitHeight: 20

    Bar { id: bar; anchors.fill: parent; widget: "img_Progress"; text: root.node.child("tmp_Progress").text }
}
