import QtQuick
import "../../kit"

SoulPanel {
    tint: Theme.ember
    sprite: "UI/Soul/Bone"
    hint: "点选一块魂骨，查看它的属性"
    extras: Note {
        text: "魂骨的等级不能超过对应的魂环；魂环越强，魂骨的属性越高。"
    }

    CostLine { widget: "txt_Fee" }
    ButtonBay { text: "升级"; PrimaryButton { widget: "Btn_Active" } }
}
