import QtQuick
import QtQuick.Layouts
import "../../kit"
import "../common"

Stack {
    id: root

    WornItems { widget: "mainList" }
    Panel {
        Layout.fillHeight: true
        padding: 16

        Heading { widget: "Txt_Title" }
        Hint { id: hint }
        RowList {
            widget: "honeList"
            visible: !hint.visible
            spacing: 6
            emptyText: "这件装备没有词条"
            delegate: Item_Hone {}
        }
        CostPlate {
            visible: fee.node.active
            caption: "消耗（需要/拥有）"
            Layout.bottomMargin: Theme.gap

            Field {
                id: fee
                widget: "Txt_Fee"
                caption: root.node.child("Txt_FeeName").text
                size: Theme.rowSize
            }
        }
        ButtonRow {
            SecondaryButton { widget: "Btn_Batch"; text: "一键淬炼" }
            LastingButton { button: "Btn_OK"; text: "淬炼" }
        }
    }
}
