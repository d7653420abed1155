import QtQuick
import QtQuick.Layouts
import "../../kit"
import "../common"

SlotPanel {
    CostLine { widget: "Refine_Txt_Fee"; caption: buy.available ? "消耗精炼石" : "" }
    CostLine { widget: "Txt_Held"; caption: "拥有精炼石"; size: Theme.bodySize; color: Theme.quiet }
    LastingButton { id: buy; button: "Btn_Refine"; text: "精炼"; Layout.topMargin: Theme.gap }
}
