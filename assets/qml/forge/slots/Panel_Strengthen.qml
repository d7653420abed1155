import QtQuick
import QtQuick.Layouts
import "../../kit"

Stack {
    RowStack { widget: "items"; columns: 2; spacing: 6; delegate: ItemForge {} }
    Panel {
        Layout.fillHeight: true
        padding: 22

        Heading { widget: "Txt_Title" }
        AttrList { widget: "AttrList" }
        Spacer {}
        CostLine { widget: "Txt_Fee"; caption: buy.node.active ? "消耗金币" : ""; Layout.bottomMargin: Theme.margin }
        RowLayout {
            spacing: 16

            SecondaryButton { widget: "Btn_Strengthen_Batch"; text: "一键强化" }
            PrimaryButton { id: buy; widget: "Btn_Strengthen"; text: "强化" }
        }
    }
}
