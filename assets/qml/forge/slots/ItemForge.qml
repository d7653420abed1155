import QtQuick
import "../../kit"

Tile {
    implicitHeight: 62

    Label {
        widget: "Txt_Name"
        size: Theme.largeSize
        anchors { left: parent.left; leftMargin: 18; verticalCenter: parent.verticalCenter }
    }
    Label {
        widget: "Txt_Level"
        text: node.text + "级"
        size: Theme.largeSize
        color: Theme.paleGold
        anchors { right: parent.right; rightMargin: 18; verticalCenter: parent.verticalCenter }
    }
}
