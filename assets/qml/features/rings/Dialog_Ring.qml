import QtQuick
import QtQuick.Layouts
import "../../kit"

Dialog {
    id: root
    title: "特戒"
    tall: true

    RowStack { widget: "items"; columns: 6; spacing: 6; delegate: Item_Ring {} }
    Scroller {
        Showcase {
            sprite: root.node.child("Img_Ring").sprite
            side: 240
            dormant: level.node.value === 0

            Heading { widget: "Txt_Title" }
            Label { id: level; widget: "Txt_Progress"; align: Text.AlignHCenter }
            Caption { widget: "Txt_Desc"; wrap: true; align: Text.AlignHCenter; Layout.topMargin: 4 }
        }
        AttrTable { rows: "AttrList" }
        CheckBox { widget: "Tg_Select"; text: "战斗中不使用这枚特戒的技能" }
    }
    CostLine { widget: "Txt_Metail"; text: node.text + " " + root.node.child("Txt_Fee").text }
    ButtonBay { text: level.node.value > 0 ? "升级" : "激活"; PrimaryButton { widget: "Btn_Ok" } }
}
