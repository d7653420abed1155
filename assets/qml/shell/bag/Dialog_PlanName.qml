import QtQuick
import QtQuick.Layouts
import "../../kit"

Dialog {
    title: "方案改名"
    frameWidth: 420
    spacing: Theme.margin

    Caption { text: "给当前方案起个名字，最多两个字" }
    Input { widget: "If_Name"; placeholder: "输入名字" }
    ButtonRow {
        SecondaryButton { widget: "Btn_Cancle"; text: "取消" }
        PrimaryButton { widget: "Btn_Ok"; text: "确定" }
    }
}
