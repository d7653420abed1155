import QtQuick

// A picture in the frame of a quality.
ItemFrame {
    id: root
    property alias sprite: picture.sprite
    property alias widget: picture.widget
    property int side: 64

    implicitWidth: side
    implicitHeight: side

    Picture { id: picture; anchors { fill: parent; margins: root.side / 14 } }
}
