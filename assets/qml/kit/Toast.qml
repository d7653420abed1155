import QtQuick

// A short message on a dark plate.
Rectangle {
    property alias text: label.text

    implicitWidth: label.width + 36
    implicitHeight: label.height + 16
    radius: Theme.radius + 2
    color: Theme.faded(Theme.well, 0.94)
    border.color: Theme.faded(Theme.gold, 0.55)

    PlainText {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, Theme.canvasWidth - 80)
        font.pixelSize: Theme.largeSize
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
}
