import QtQuick
import QtQuick.Layouts
import "../../kit"

Dialog {
    title: "矿石"
    tall: true

    RowList {
        widget: "items"
        emptyText: "还没有挖到矿石"
        emptySprite: "UI/Mode/Mine"
        delegate: Panel {
            id: metal

            padding: Theme.gap

            RowLayout {
                spacing: Theme.margin

                ItemFrame {
                    quality: metal.node.child("Quality").value
                    implicitWidth: 78
                    implicitHeight: 78
                    Label { widget: "Txt_Name"; anchors { fill: parent; margins: 4 } align: Text.AlignHCenter }
                }
                ColumnLayout {
                    spacing: 2
                    Label {
                        widget: "Txt_Attr_Current"
                        color: Theme.jade
                        size: Theme.largeSize
                        Layout.fillWidth: true
                    }
                    Label { widget: "Txt_Level"; Layout.fillWidth: true }
                    Caption { widget: "Txt_Attr_Rise"; size: Theme.smallSize; Layout.fillWidth: true }
                }
                Label {
                    widget: "Txt_RisePower"
                    color: Theme.paleGold
                    size: Theme.smallSize
                    align: Text.AlignRight
                    Layout.fillWidth: false
                }
            }
        }
    }
}
