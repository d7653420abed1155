import QtQuick
import QtQuick.Layouts
import "../../kit"

Stack {
    id: root

    TabBar { widget: "toggles" }
    Scroller {
        RowStack { widget: "items"; columns: 4; delegate: Item_Fashion {} }
        AttrTable { rows: "ItemAttrList"; rowHeight: Theme.touch; caption: root.node.child("Txt_Part").text }
        AttrTable { rows: "SuitAttrList"; rowHeight: Theme.touch; caption: root.node.child("Txt_Suit").text }
        Note { text: "套装等级取八个部件中最低的一件" }
    }
    CostLine { widget: "Txt_Fee"; caption: "消耗"; Layout.bottomMargin: 4 }
    ButtonRow {
        SecondaryButton { widget: "Btn_Batch"; text: "全部升一级" }
        LastingButton { button: "Btn_Ok"; text: "升级" }
    }
}
