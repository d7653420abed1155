import QtQuick
import QtQuick.Layouts
import "../../kit"

Dialog {
    title: "遗物"
    tall: true

    TabBar { widget: "toggleStageList" }
    RowLayout {
        spacing: 3 * Theme.margin

        Field { widget: "Txt_Limit"; caption: "上限"; color: Theme.paleGold; Layout.preferredWidth: 240 }
        Field { widget: "Txt_Dust"; caption: "遗物粉尘"; color: Theme.paleGold; Layout.preferredWidth: 200 }
    }
    RowList { widget: "items"; spacing: 6; delegate: Item_Halidom {} }
    RowLayout {
        Caption { text: "点击遗物即可激活、升阶或突破"; Layout.fillWidth: true }
        ActionButton { widget: "btn_Reset"; text: "重生"; fixedWidth: 130 }
    }
}
