import QtQuick
import QtQuick.Layouts
import "../../kit"
import "../common"

SlotPanel {
    CostLine { widget: "Txt_Fee"; caption: buy.available ? "消耗金币" : ""; Layout.bottomMargin: Theme.margin }
    ButtonRow {
        LastingButton { button: "Btn_Strengthen_Batch"; text: "一键强化"; primary: false }
        LastingButton { id: buy; button: "Btn_Strengthen"; text: "强化" }
    }
}
