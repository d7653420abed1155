import QtQuick
import "../../kit"

// A cell of the bag, or a slot in which something is worn.
View {
    id: root

    implicitWidth: Theme.cell
    implicitHeight: width

    ItemCell {
        anchors.fill: parent
        quality: root.node.child("Quality").value
        name: root.node.child("Txt_Name").text
        topLeft: root.node.child("Txt_Layer").text
        topRight: root.node.child("Tag").active ? root.node.child("Tag").text : ""
        bottomRight: root.node.child("Txt_Level").text
    }
    Loader {
        anchors { left: parent.left; bottom: parent.bottom; margins: 4 }
        active: root.node.child("go_Lock").active
        sourceComponent: Picture { sprite: "UI/Bag/Lock"; implicitWidth: 16; implicitHeight: 16 }
    }
    TapArea { widget: "button" }
}
