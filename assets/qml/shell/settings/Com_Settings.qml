import QtQuick
import QtQuick.Layouts
import "../../kit"

Stack {
    SettingGroup {
        title: "角色名字"
        note: "最多 5 个汉字或 10 个字母，超出的部分会被截去。"

        RowLayout {
            Input { widget: "if_Name"; placeholder: "输入新的名字" }
            ActionButton { widget: "btn_ChangeName"; text: "改名"; primary: true; fixedWidth: 110 }
        }
    }
    SettingGroup {
        title: "口令"
        note: "口令区分大小写，在本次游戏中有效。"

        RowLayout {
            Input { widget: "if_Code"; placeholder: "输入口令" }
            ActionButton { widget: "btn_Code"; text: "确认"; fixedWidth: 110 }
        }
    }
}
