import QtQuick
import QtQuick.Layouts
import "../../kit"

Dialog {
    titleWidget: "Txt_Name"
    hanging: true

    Note { widget: "Txt_Time"; wrap: true }
    Note { widget: "Txt_Des"; wrap: true }
    RowLayout {
        spacing: 4

        Picture { sprite: "UI/Menu/Festive"; implicitWidth: 32; implicitHeight: 32 }
        Label { widget: "Txt_Title" }
        Label { widget: "Txt_Total"; color: Theme.paleGold; bold: true; Layout.fillWidth: true }
        CheckBox { widget: "Toggle_Auto"; text: "隐藏已兑完" }
    }
    RowList {
        id: offers
        widget: "itemList"
        readonly property int rowHeight: 96
        implicitHeight: Math.max(3, node.rows.count) * (rowHeight + spacing) - spacing
        emptyText: "眼下没有可兑换的奖励"
        emptySprite: "UI/Menu/Festive"
        delegate: Item_Festive { implicitHeight: offers.rowHeight }
    }
}
