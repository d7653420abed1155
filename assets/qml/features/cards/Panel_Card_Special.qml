import QtQuick
import QtQuick.Layouts
import "../../kit"

Stack {
    spacing: Theme.margin

    Showcase {
        sprite: "UI/Growth/CardSpecial"
        side: 200

        Label { widget: "Txt_Group"; wrap: true; align: Text.AlignHCenter }
        Caption { text: "玄心等级取五张仙鉴中最低的一张"; size: Theme.smallSize; align: Text.AlignHCenter }
    }
    RowStack {
        widget: "ItemList"
        columns: 5
        delegate: View {
            implicitHeight: 116

            Face { selected: tap.node.on }
            Stack {
                anchors { fill: parent; margins: Theme.gap }
                spacing: 0

                Title { widget: "Txt_Name"; color: tap.node.on ? Theme.gold : Theme.text; align: Text.AlignHCenter }
                Label { widget: "Txt_Level"; text: node.text + "级"; color: Theme.paleGold; align: Text.AlignHCenter }
            }
            TapArea { id: tap; widget: "toggle" }
        }
    }
    Heading { widget: "Txt_Title" }
    AttrTable { rows: "AttrList" }
    Spacer {}
    CostLine { widget: "txt_Fee"; caption: "消耗" }
    Item {
        Layout.fillWidth: true
        implicitHeight: Theme.mainButton

        PrimaryButton { id: raise; widget: "Btn_Active"; text: "升级"; anchors.fill: parent }
        EmptyNote { visible: !raise.node.active; text: "获得同名仙鉴后即可升级" }
    }
}
