import QtQuick
import QtQuick.Layouts
import "../../kit"

Dialog {
    id: root
    titleWidget: "Txt_Title"
    spacing: Theme.margin

    // The parts stand in a ring around their skill.
    View {
        id: ring
        widget: "Tran_Item_List"
        readonly property int reach: 160
        Layout.fillWidth: true
        implicitHeight: 2 * reach + 84

        Rectangle {
            anchors.centerIn: parent
            width: 2 * ring.reach
            height: width
            radius: ring.reach
            color: Theme.well
            border { width: 2; color: Theme.faded(Theme.gold, 0.35) }
        }
        Picture { anchors.centerIn: parent; width: 150; height: 150; sprite: root.node.child("Icon").sprite }
        Repeater {
            model: ring.node.rows

            Tile {
                required property var row
                required property int index
                readonly property real angle: 2 * Math.PI * index / ring.node.rows.count
                source: row
                x: Math.round((ring.width - width) / 2 + ring.reach * Math.sin(angle))
                y: Math.round((ring.height - height) / 2 - ring.reach * Math.cos(angle))
                width: 76
                height: 76
                radius: 38

                ColumnLayout {
                    anchors.centerIn: parent
                    spacing: -4

                    Title { widget: "Txt_Name"; size: Theme.largeSize + 1; align: Text.AlignHCenter }
                    Label {
                        widget: "Txt_Level"
                        size: Theme.smallSize
                        color: Theme.paleGold
                        align: Text.AlignHCenter
                    }
                }
            }
        }
    }
    Panel {
        AttrRow { widget: "AttrItem" }
        Label { widget: "Txt_Desc"; wrap: true; color: Theme.paleGold; Layout.minimumHeight: 48 }
    }
    CostLine { widget: "Txt_Fee"; caption: root.node.child("Txt_Metail").text }
    ButtonRow {
        SecondaryButton { widget: "Btn_Restore"; text: "重置" }
        SecondaryButton { widget: "Btn_Batch"; text: "一键升级" }
        PrimaryButton { widget: "Btn_Ok" }
    }
    Note { text: "一键升级另需1京金币；重置需5000兆金币，返还全部材料" }
}
