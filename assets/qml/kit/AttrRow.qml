import QtQuick
import QtQuick.Layouts

// A StrenthAttrItem: an attribute's name, its value, and what the next level adds.
View {
    Layout.fillWidth: true
    implicitHeight: Theme.touch

    Divider { width: parent.width }
    AttrColumns {
        anchors.fill: parent
        name.widget: "Txt_Name"
        value { widget: "Txt_Attr"; text: value.node.text || "—" }
        rise.widget: "Txt_Attr_Add"
    }
}
