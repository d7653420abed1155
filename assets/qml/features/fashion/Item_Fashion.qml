import QtQuick
import QtQuick.Layouts
import "../../kit"

Tile {
    implicitHeight: 148

    Picture {
        widget: "Icon"
        anchors { fill: parent; topMargin: 20; bottomMargin: 34 }
        opacity: level.node.text ? 1 : 0.35
    }
    Label {
        id: level
        widget: "Txt_Level"
        anchors { right: parent.right; top: parent.top; rightMargin: 7; topMargin: 3 }
        text: node.text ? node.text + "级" : "未激活"
        color: node.text ? Theme.paleGold : Theme.quiet
        size: Theme.smallSize
    }
    Label {
        widget: "Txt_Name"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 6 }
        align: Text.AlignHCenter
    }
}
