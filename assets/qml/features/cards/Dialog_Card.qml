import QtQuick
import QtQuick.Layouts
import "../../kit"

Dialog {
    title: "图鉴"
    tall: true

    TabBar { widget: "toggleStageList" }
    Stack {
        widget: "Panel_Card"
        Layout.fillHeight: true

        Note { text: "点击图鉴即可升级" }
        RowList { widget: "items"; spacing: 6; emptyText: "这一页还没有图鉴"; delegate: Item_Card {} }
    }
    SubView { widget: "Panel_Card_Special"; Panel_Card_Special {} }
    RowLayout {
        visible: batch.node.active
        spacing: 2 * Theme.margin

        CheckBox { widget: "toggle_Skip"; text: "跳过万象总纲" }
        PrimaryButton { id: batch; widget: "Btn_Batch"; text: "一键升级" }
    }
}
