import QtQuick
import QtQuick.Layouts

// A StrenthAttrItem: an attribute's name, its value, and what the next level adds.
View {
    id: root
    property int size: 17

    Layout.fillWidth: true
    implicitHeight: Theme.touch

    RowLayout {
        anchors.fill: parent
        Caption { widget: "Txt_Name"; size: root.size; Layout.fillWidth: true; Layout.preferredWidth: 30 }
        Label { widget: "Txt_Attr"; size: root.size; align: Text.AlignHCenter; Layout.preferredWidth: 40 }
        Label { widget: "Txt_Attr_Add"; size: root.size; align: Text.AlignRight; color: Theme.jade; Layout.preferredWidth: 30 }
    }
    Divider { width: parent.width; anchors.bottom: parent.bottom }
}
