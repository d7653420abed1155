import QtQuick
import QtQuick.Layouts
import "../../kit"

Dialog {
    titleWidget: "Txt_Name"
    tall: true

    Caption { widget: "Txt_Des"; wrap: true; align: Text.AlignHCenter; size: Theme.smallSize }
    RowLayout {
        spacing: 4

        Picture { sprite: "UI/Menu/Festive"; implicitWidth: 32; implicitHeight: 32 }
        Label { widget: "Txt_Title" }
        Label { widget: "Txt_Total"; color: Theme.paleGold; bold: true; Layout.fillWidth: true }
        CheckBox { widget: "Toggle_Auto"; text: "隐藏已兑完" }
    }
    RowList { widget: "itemList"; emptyText: "眼下没有可兑换的奖励"; delegate: Item_Festive {} }
}
