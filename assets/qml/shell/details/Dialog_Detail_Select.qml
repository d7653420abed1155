import QtQuick
import QtQuick.Layouts
import "../../kit"
import "../common"

Dialog {
    titleWidget: "Txt_Title"
    frameWidth: 492
    spacing: Theme.margin

    Caption { text: "请选择一件道具"; align: Text.AlignHCenter }
    Scroller {
        RowStack { widget: "ItemList"; columns: 5; delegate: ItemBox { control: "toggle"; implicitHeight: 86 } }
    }
    ButtonRow {
        SecondaryButton { widget: "Btn_Query"; text: "查看" }
        SecondaryButton { widget: "Btn_OK_All"; text: "全部领取" }
        PrimaryButton { widget: "Btn_OK"; text: "领取" }
    }
}
