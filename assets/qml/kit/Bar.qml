import QtQuick
import QtQuick.Layouts

// A Slider as a bar that takes no input, with its text across it.
View {
    id: root
    property color color: Theme.jade
    property color track: Theme.track
    property real radius: height / 2
    property string text: node.text
    // Its colour is deepened, so that text on it can be read.
    property bool labelled: text !== ""
    readonly property real fraction: node.maximum > node.minimum
                                     ? (node.value - node.minimum) / (node.maximum - node.minimum) : 0

    Layout.fillWidth: true
    implicitWidth: 100
    implicitHeight: 20

    Rectangle { anchors.fill: parent; radius: root.radius; color: root.track }
    Rectangle {
        width: root.width * root.fraction
        height: root.height
        radius: root.radius
        color: root.labelled ? Qt.darker(root.color, 1.5) : root.color
    }
    PlainText {
        anchors.centerIn: parent
        visible: text !== ""
        text: root.text
        font.pixelSize: Theme.tinySize + 1
    }
}
