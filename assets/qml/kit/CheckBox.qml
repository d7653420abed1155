import QtQuick
import QtQuick.Layouts

// A Toggle as a box with a tick and a caption.
View {
    id: root
    property string text: node.text
    property int size: Theme.bodySize

    implicitWidth: label.x + label.implicitWidth + 4
    implicitHeight: Theme.touch
    opacity: node.interactable ? 1 : 0.45

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 26
        height: 26
        radius: 5
        color: root.node.on ? Theme.gold : Theme.well
        border.color: root.node.on ? Theme.paleGold : Theme.quiet

        PlainText {
            anchors.centerIn: parent
            visible: root.node.on
            text: "✓"
            color: Theme.ink
            font.bold: true
            font.pixelSize: 19
        }
    }
    PlainText {
        id: label
        x: 34
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        color: root.node.color || Theme.text
        font.pixelSize: root.size
    }
    TapArea {}
}
