import QtQuick
import QtQuick.Layouts
import "../../kit"

// A socket or a kind of gem: its picture, its name and a number below.
Tile {
    id: root
    property string numberWidget
    property string numberFormat
    property int pictureSize: 44

    implicitHeight: pictureSize + 54
    opacity: interactable ? 1 : 0.45

    ColumnLayout {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 3 }
        spacing: 0

        Picture {
            widget: "image_Background"
            implicitWidth: root.pictureSize
            implicitHeight: root.pictureSize
            Layout.alignment: Qt.AlignHCenter
        }
        Label { widget: "Txt_Name"; size: Theme.denseSize; align: Text.AlignHCenter }
        Label {
            widget: root.numberWidget
            text: root.numberFormat.arg(node.text)
            size: Theme.smallSize
            color: Theme.paleGold
            align: Text.AlignHCenter
        }
    }
}
