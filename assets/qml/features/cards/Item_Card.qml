import QtQuick
import QtQuick.Layouts
import "../../kit"

View {
    id: root
    implicitHeight: 84

    Face {}
    RowLayout {
        anchors { fill: parent; margins: Theme.gap; rightMargin: Theme.margin }
        spacing: Theme.margin

        ItemFrame {
            implicitWidth: 56
            implicitHeight: 68
            quality: root.node.child("Quality").value

            Picture { sprite: "UI/Growth/Card"; anchors { fill: parent; margins: 2 } }
        }
        Stack {
            spacing: 0

            Title { widget: "Txt_Name"; size: Theme.largeSize - 1 }
            Label { widget: "Txt_Attr_Current"; size: Theme.smallSize + 1; Layout.fillWidth: true }
            Label { widget: "Txt_Attr_Rise"; size: Theme.smallSize; color: Theme.jade }
        }
        Stack {
            Layout.fillWidth: false
            implicitWidth: 140
            spacing: 0

            Label { widget: "Txt_Level"; size: Theme.bodySize + 1; color: Theme.paleGold; align: Text.AlignRight }
            Caption { widget: "Txt_Limit"; text: "上限 " + node.text; size: Theme.smallSize; align: Text.AlignRight }
            Caption { widget: "Txt_Fee"; text: "材料 " + node.text; size: Theme.smallSize; align: Text.AlignRight }
        }
    }
    TapArea { widget: "button" }
}
