import QtQuick
import QtQuick.Layouts
import "../../kit"

View {
    id: root
    property color color: Theme.text

    Layout.fillWidth: true
    implicitHeight: 26

    Label {
        widget: "Txt_Rune"
        text: "符文 " + node.text
        color: root.color
        size: Theme.denseSize
        width: root.width / 2
    }
    Label {
        widget: "Txt_Suit"
        text: "套装 " + node.text
        color: root.color
        size: Theme.denseSize
        width: root.width / 2
        x: width
    }
}
