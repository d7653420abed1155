import QtQuick
import QtQuick.Layouts
import "../../kit"
import "../common"

Stack {
    WornItems { widget: "items" }
    Panel {
        Layout.fillHeight: true
        padding: 16

        Heading { widget: "Txt_Title" }
        Hint { id: hint }
        RowLayout {
            visible: !hint.visible
            spacing: Theme.gap

            RefreshAttr { block: "AttrOld"; title: "当前词条" }
            RefreshAttr { block: "AttrNew"; title: "洗练结果"; tint: Theme.jade }
        }
        Note { widget: "txt_Total" }
        CostPlate { Item_Metail_Need { widget: "cost" } }
        ButtonRow {
            SecondaryButton { widget: "Btn_Setting"; text: "自动设置" }
            SecondaryButton { widget: "Btn_Cancle"; text: "放弃" }
            PrimaryButton { id: keep; widget: "Btn_OK"; text: "保留" }
            PrimaryButton { id: start; widget: "Btn_Auto"; text: "自动洗练" }
            PrimaryButton { id: stop; widget: "Btn_Auto_Close"; text: "停止洗练" }
            LastingButton {
                button: "Btn_Refesh"
                text: "洗练"
                visible: !keep.visible && !start.visible && !stop.visible
            }
        }
    }
}
