import QtQuick
import QtQuick.Layouts
import "../../kit"

Dialog {
    id: root
    title: "翅膀"
    outsideWidget: "Btn_Full"
    spacing: Theme.margin

    Showcase {
        sprite: "UI/Growth/Wing"
        side: 230
        tint: Theme.ember
        dormant: root.node.child("Level").value < 1

        Title { widget: "txt_Level"; align: Text.AlignHCenter }
        Note { widget: "txt_Limit"; text: "等级上限 " + node.text }
    }
    AttrTable { rows: "AtrrList" }
    Stack {
        spacing: 0

        CostLine { widget: "txt_Fee" }
        Note { widget: "txt_Held"; text: "持有凤凰之羽 " + node.text }
    }
    PrimaryButton { widget: "Btn_Active"; text: "激活" }
    PrimaryButton { widget: "Btn_Strong"; text: "升级" }
}
