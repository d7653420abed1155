import QtQuick
import QtQuick.Layouts
import "../../kit"

Dialog {
    title: "提示"
    frameWidth: 440

    Label {
        widget: "txt_Msg"
        wrap: true
        align: Text.AlignHCenter
        size: Theme.largeSize
        Layout.margins: 2 * Theme.margin
    }
    ButtonRow {
        SecondaryButton { widget: "Btn_Cancle"; text: "取消" }
        PrimaryButton { widget: "Btn_OK"; text: "确定" }
    }
}
