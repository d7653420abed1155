import QtQuick
import QtQuick.Layouts
import "../../kit"

Dialog {
    id: root
    title: "轮回"
    hanging: true
    spacing: Theme.margin

    TabBar { widget: "tracks" }
    Showcase {
        sprite: "UI/Growth/Rebirth"

        Title { widget: "Txt_Name"; size: 26; align: Text.AlignHCenter }
        Note { widget: "Txt_Count"; text: "轮回次数 " + node.text }
    }
    AttrTable { rows: "AttrList" }
    Caption {
        text: "等级达到上限即可轮回：等级回到1级，等级上限提高，并获得永久属性。装备、金币与其余养成全部保留。"
        size: Theme.smallSize
        wrap: true
    }
    CostLine { widget: "Txt_Fee"; caption: node.plainText.includes("/") ? "人物等级" : "" }
    PrimaryButton { widget: "Btn_Ok"; text: root.node.child("Txt_Ok").text }
}
