import QtQuick
import "../../kit"

// A LevelCell as a medallion with its name, which lights up with the first level.
Tile {
    id: root
    property color tint: Theme.gold
    readonly property bool lit: level.node.value > 0

    implicitHeight: 116

    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 }
        width: 78
        height: width
        radius: width / 2
        color: Theme.well
        border { width: 3; color: root.lit ? root.tint : Theme.line }

        Rectangle {
            anchors { fill: parent; margins: 6 }
            visible: root.lit
            radius: width / 2
            color: Theme.faded(root.tint, 0.18)
            border.color: Theme.faded(root.tint, 0.45)
        }
        PlainText {
            anchors.centerIn: parent
            text: root.node.child("Txt_Name").text
            color: root.lit ? Qt.lighter(root.tint, 1.25) : Theme.quiet
            font { family: Theme.serif; bold: true; pixelSize: Theme.rowSize }
            lineHeight: 0.85
            horizontalAlignment: Text.AlignHCenter
        }
    }
    Label {
        id: level
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 5 }
        widget: "Txt_Level"
        text: node.text + "级"
        color: root.lit ? Theme.paleGold : Theme.quiet
    }
}
