import QtQuick
import QtQuick.Layouts
import "../../kit"

Stack {
    spacing: Theme.margin

    Showcase {
        sprite: "UI/Growth/CardSpecial"
        side: 200

        Label { widget: "Txt_Group"; wrap: true; align: Text.AlignHCenter }
        Note { text: "玄心等级取五张仙鉴中最低的一张" }
    }
    RowStack {
        widget: "ItemList"
        columns: 5
        delegate: Tile {
            id: tile
            implicitHeight: 116

            Stack {
                anchors { fill: parent; margins: Theme.gap }
                spacing: 0

                Title {
                    widget: "Txt_Name"
                    color: tile.selected ? Theme.gold : Theme.text
                    align: Text.AlignHCenter
                }
                Label {
                    widget: "Txt_Level"
                    text: node.text + "级"
                    color: Theme.paleGold
                    align: Text.AlignHCenter
                }
            }
        }
    }
    Heading { widget: "Txt_Title" }
    AttrTable { rows: "AttrList" }
    Spacer {}
    CostLine { widget: "txt_Fee"; caption: "消耗" }
    ButtonBay { text: "获得同名仙鉴后即可升级"; PrimaryButton { widget: "Btn_Active"; text: "升级" } }
}
