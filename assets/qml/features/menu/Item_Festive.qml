import QtQuick
import QtQuick.Layouts
import "../../kit"

Panel {
    RowLayout {
        ColumnLayout {
            spacing: 2

            Caption { widget: "Txt_Title"; size: Theme.smallSize; Layout.fillWidth: true }
            Title { widget: "TargetName"; size: Theme.largeSize; Layout.fillWidth: true }
            RowLayout {
                Caption { text: "消耗"; size: Theme.smallSize }
                Label { widget: "Txt_Cost_Content"; size: Theme.smallSize; Layout.preferredWidth: 80 }
                Caption { text: "已兑"; size: Theme.smallSize }
                Label { widget: "Txt_Limit_Content"; size: Theme.smallSize }
            }
        }
        ActionButton { widget: "Btn_Batch"; text: "批量兑换"; fixedWidth: 90 }
        ActionButton { widget: "Btn_Ok"; text: "兑换"; selected: true; fixedWidth: 80 }
        Caption { widget: "Txt_State"; size: Theme.largeSize; Layout.rightMargin: Theme.margin }
    }
}
