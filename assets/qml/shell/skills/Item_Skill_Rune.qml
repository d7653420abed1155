import QtQuick
import "../../kit"

View {
    id: root
    readonly property string count: node.child("Txt_Count").plainText
    readonly property bool worn: count.startsWith("+")

    implicitHeight: Theme.touch + (description.visible ? description.implicitHeight + 4 : 0)

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius - 2
        color: Theme.well
        border.color: description.visible ? Theme.line : color
    }
    PlainText {
        x: 3
        width: parent.width - 6
        height: Theme.touch
        text: root.node.child("Txt_Name").text + root.count
        color: root.worn ? Theme.jade : Theme.quiet
        font.pixelSize: Theme.smallSize
        fontSizeMode: Text.HorizontalFit
        horizontalAlignment: Text.AlignHCenter
    }
    Label {
        id: description
        widget: "Txt_Desc"
        x: 6
        y: Theme.touch - 4
        width: parent.width - 12
        wrap: true
        size: Theme.tinySize + 1
    }
    TapArea { widget: "Btn_Show" }
}
