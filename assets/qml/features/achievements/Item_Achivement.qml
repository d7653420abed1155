import QtQuick
import QtQuick.Layouts
import "../../kit"

Panel {
    id: root
    readonly property bool claimed: !node.child("Txt_Progress").active

    padding: Theme.gap - 1
    edge: claim.node.active ? Theme.gold : Theme.line

    RowLayout {
        spacing: Theme.margin

        Picture { sprite: "UI/Growth/Medal"; opacity: root.claimed || claim.node.active ? 1 : 0.35 }
        Stack {
            spacing: 0

            Title { widget: "Txt_Name"; size: Theme.largeSize }
            Caption { widget: "Txt_Des"; size: Theme.smallSize; Layout.fillWidth: true }
            Label { widget: "Txt_Attr"; size: Theme.smallSize; Layout.fillWidth: true }
        }
        Stack {
            Layout.fillWidth: false
            implicitWidth: 116
            spacing: 2

            Label { widget: "Txt_Progress"; size: Theme.smallSize; align: Text.AlignHCenter }
            Bar { widget: "Bar"; implicitHeight: 8; visible: node.active && !claim.node.active }
            ActionButton { id: claim; widget: "Btn_Active"; text: "激活"; selected: true }
            Label { visible: root.claimed; text: "已激活"; color: Theme.jade; align: Text.AlignHCenter }
        }
    }
}
