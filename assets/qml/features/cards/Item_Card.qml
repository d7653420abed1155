import QtQuick
import QtQuick.Layouts
import "../../kit"

Tile {
    id: root
    implicitHeight: 84
    control: "button"

    RowLayout {
        anchors { fill: parent; margins: Theme.gap; rightMargin: Theme.margin }
        spacing: Theme.margin

        Icon {
            sprite: "UI/Growth/Card"
            side: 68
            quality: root.node.child("Quality").value

            PlainText {
                anchors { centerIn: parent; verticalCenterOffset: -2 }
                text: name.node.text.replace(/<[^>]*>/g, "").charAt(0)
                color: Theme.ink
                font { family: Theme.serif; bold: true; pixelSize: 28 }
            }
        }
        Stack {
            spacing: 0

            Title { id: name; widget: "Txt_Name"; size: Theme.rowSize }
            Label { widget: "Txt_Attr_Current"; size: Theme.denseSize; Layout.fillWidth: true }
            Label { widget: "Txt_Attr_Rise"; size: Theme.smallSize; color: Theme.jade }
        }
        Stack {
            Layout.fillWidth: false
            implicitWidth: 140
            spacing: 0

            Label { widget: "Txt_Level"; size: Theme.rowSize; color: Theme.paleGold; align: Text.AlignRight }
            Caption {
                widget: "Txt_Limit"
                text: "上限 " + node.text
                size: Theme.smallSize
                align: Text.AlignRight
            }
            Caption {
                widget: "Txt_Fee"
                text: "材料 " + node.text
                size: Theme.smallSize
                align: Text.AlignRight
            }
        }
    }
}
