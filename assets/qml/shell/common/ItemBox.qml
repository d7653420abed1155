import QtQuick
import "../../kit"

// An ItemBox of any kind. `control` names the Button or Toggle that a tap on it works.
View {
    id: root
    property string control

    implicitWidth: Theme.cell
    implicitHeight: Theme.cell

    ItemCell {
        anchors.fill: parent
        quality: root.node.child("Quality").value
        name: root.node.child("Txt_Name").text
        topLeft: root.node.child("Txt_Layer").text
        bottomRight: root.node.child("Txt_Level").text
        selected: tap.node.on
    }
    TapArea { id: tap; widget: root.control; enabled: bound }
}
