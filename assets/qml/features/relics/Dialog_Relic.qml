import QtQuick
import QtQuick.Layouts
import "../../kit"
import "../../shell/common"

Dialog {
    title: "神器"
    hanging: true

    TabBar { widget: "toggles" }
    Stack {
        widget: "panel_Relic"

        RowStack { widget: "ItemList"; columns: 4; spacing: 6; delegate: LevelCell {} }
        Panel {
            edge: group.node.value > 0 ? Theme.gold : Theme.line

            Label { id: group; widget: "Txt_Group"; wrap: true; Layout.minimumHeight: 48 }
        }
        Heading { widget: "Txt_Title"; Layout.topMargin: Theme.gap }
        AttrTable { rows: "AttrList" }
        CostLine { widget: "txt_Fee"; Layout.margins: Theme.gap }
        ButtonBay { text: "升级"; PrimaryButton { widget: "Btn_Active" } }
    }
}
