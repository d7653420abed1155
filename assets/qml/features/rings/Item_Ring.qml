import QtQuick
import "../../kit"

Tile {
    id: root
    readonly property bool lit: level.node.value > 0

    implicitHeight: 112

    Column {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 4 }

        Picture { widget: "image_Background"; opacity: root.lit ? 1 : 0.45; implicitHeight: 60 }
        Label {
            widget: "Txt_Name"
            width: 64
            align: Text.AlignHCenter
            color: root.lit ? Theme.text : Theme.quiet
        }
        Label {
            id: level
            widget: "Txt_Level"
            width: 64
            text: root.lit ? node.text + "级" : ""
            size: Theme.smallSize
            color: Theme.paleGold
            align: Text.AlignHCenter
        }
    }
}
