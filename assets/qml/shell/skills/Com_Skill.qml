import QtQuick
import "../../kit"

View {
    implicitHeight: 96

    ItemFrame { anchors.fill: parent }
    Caption {
        anchors.centerIn: parent
        visible: !skill.visible
        text: "空位"
        size: Theme.smallSize
        opacity: 0.6
    }
    View {
        id: skill
        widget: "tran_Skill"
        anchors.fill: parent

        Face { selected: true }
        Picture {
            widget: "Icon"
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 5 }
            height: 48
        }
        PlainText {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 5 }
            height: 38
            text: skill.node.child("tmp_Name").text
            color: Theme.paleGold
            font.pixelSize: Theme.smallSize
            lineHeight: 0.8
            horizontalAlignment: Text.AlignHCenter
        }
        TapArea { widget: "btn_Skill" }
    }
}
