import QtQuick
import "../../kit"
import "../../shell/common"

View {
    id: root

    implicitWidth: Theme.cell
    implicitHeight: Theme.cell

    ItemCell { anchors.fill: parent; visible: !chosen.visible; name: root.node.child("Txt_Name").text }
    ItemBox { id: chosen; anchors.fill: parent; widget: "BoxSelect"; control: "button" }
}
