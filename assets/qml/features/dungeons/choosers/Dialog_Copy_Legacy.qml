import QtQuick
import QtQuick.Layouts
import "../../../kit"

Chooser {
    facts: [
        Field { widget: "Txt_Count"; caption: "挑战次数"; color: Theme.paleGold; implicitHeight: 26 },
        Field { widget: "Txt_Time"; caption: "恢复倒计时"; implicitHeight: 26 }
    ]

    Note { text: "三力全部达标，即可挑战更高一阶" }
    RowStack {
        widget: "ItemList"
        delegate: Tile {
            implicitHeight: 116
            control: "button"

            RowLayout {
                anchors { fill: parent; leftMargin: 16; rightMargin: 16 }
                spacing: Theme.margin

                ColumnLayout {
                    Title { widget: "Txt_Name"; Layout.fillWidth: true }
                    Caption { widget: "Txt_Info"; size: Theme.smallSize; wrap: true }
                }
                RowStack {
                    widget: "TextPowerList"
                    Layout.fillWidth: false
                    implicitWidth: 196
                    spacing: 4
                    delegate: Label { text: node.text; size: Theme.denseSize }
                }
            }
        }
    }
    PrimaryButton { widget: "Btn_Info"; text: "传世装备" }
}
