import QtQuick
import QtQuick.Layouts
import "../../kit"

// A button that leaves a dim outline in its place while its operation is impossible.
Item {
    id: root
    property string button
    property string text
    property bool primary: true
    readonly property bool available: face.node.active

    Layout.fillWidth: true
    implicitWidth: 72
    implicitHeight: Theme.mainButton

    Rectangle {
        anchors.fill: parent
        visible: !root.available
        radius: Theme.radius
        color: Theme.well
        border.color: Theme.line

        PlainText { anchors.centerIn: parent; text: root.text; color: Theme.faded(Theme.quiet, 0.6) }
    }
    SecondaryButton {
        id: face
        anchors.fill: parent
        widget: root.button
        text: root.text
        colors: root.primary ? Theme.primaryFace : Theme.plainFace
        color: root.primary ? Theme.ink : Theme.text
        bold: root.primary
    }
}
