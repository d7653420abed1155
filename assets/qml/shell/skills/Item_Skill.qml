import QtQuick
import QtQuick.Layouts
import "../../kit"
import "../common"

Stack {
    id: root
    readonly property bool equipped: node.child("Equipped").active

    component Bonuses: RowLayout {
        property alias caption: label.text
        property alias widget: list.widget
        visible: list.count > 0

        Caption {
            id: label
            size: Theme.smallSize
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: Theme.margin
        }
        RowStack { id: list; columns: 6; spacing: 4; delegate: Item_Skill_Rune {} }
    }

    padding: Theme.margin - 2
    spacing: 6
    background: Rectangle {
        anchors.fill: parent
        radius: Theme.radius + 2
        color: Theme.panel
        border.color: root.equipped ? Theme.gold : Theme.line

        TapArea { widget: "Btn_Equip" }
    }

    RowLayout {
        spacing: Theme.gap

        Icon { widget: "Icon"; side: 72 }
        Title {
            widget: "tmp_Name"
            align: Text.AlignHCenter
            Layout.fillWidth: false
            Layout.preferredWidth: 52
        }
        ColumnLayout {
            spacing: 3

            RowLayout {
                Label { widget: "tmp_Level"; color: Theme.paleGold; bold: true; Layout.fillWidth: true }
                Label {
                    text: root.equipped ? "已上阵" : "点击上阵 ›"
                    color: root.equipped ? Theme.jade : Theme.gold
                    size: Theme.smallSize
                }
            }
            RowLayout {
                spacing: 2 * Theme.margin

                Caption { widget: "tmp_CD"; size: Theme.smallSize }
                Caption { widget: "txt_Dis"; size: Theme.smallSize }
            }
            RowLayout {
                Caption { text: "经验"; size: Theme.smallSize }
                ProgressBar { widget: "Exp"; implicitHeight: 16 }
            }
        }
    }
    Label { widget: "tmp_Des"; wrap: true; size: Theme.denseSize }
    Bonuses { caption: "词条"; widget: "Tf_Rune" }
    Bonuses { caption: "套装"; widget: "Tf_Suit" }
    RowLayout {
        CheckBox { widget: "Recovery"; text: "回收时保留"; size: Theme.smallSize }
        Item { Layout.fillWidth: true }
        Caption { widget: "Txt_Divine"; size: Theme.smallSize }
        ActionButton { widget: "Btn_Divine"; text: "神技"; color: Theme.paleGold; fixedWidth: 96 }
        ActionButton { widget: "Btn_UpLevel"; text: "升级"; fixedWidth: 96 }
    }
}
