import QtQuick
import QtQuick.Layouts

// A feature's picture in a halo, above whatever is put inside: its name, its level and its cap.
Panel {
    id: root
    property alias sprite: picture.sprite
    property color tint: Theme.gold
    property int side: 180
    // Not yet activated.
    property bool dormant: false

    spacing: 2
    color: Qt.tint(Theme.well, Theme.faded(tint, 0.06))

    Item {
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: 4
        implicitWidth: root.side
        implicitHeight: root.side
        opacity: root.dormant ? 0.4 : 1

        Repeater {
            model: [1, 0.8, 0.6]
            Rectangle {
                required property real modelData
                anchors.centerIn: parent
                width: root.side * modelData
                height: width
                radius: width / 2
                color: Theme.faded(root.tint, 0.07)
                border.color: Theme.faded(root.tint, modelData === 1 ? 0.4 : 0)
            }
        }
        Picture { id: picture; anchors.fill: parent }
    }
}
