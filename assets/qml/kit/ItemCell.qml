import QtQuick

// An item in its quality's frame: the name in the middle and a small text in each corner.
ItemFrame {
    id: root
    property string name
    property string topLeft
    property string topRight
    property string bottomLeft
    property string bottomRight

    component Corner: PlainText {
        anchors { margins: 2; leftMargin: 5; rightMargin: 5 }
        visible: text !== ""
        font.pixelSize: Theme.tinySize
    }

    PlainText {
        anchors { fill: parent; leftMargin: 4; rightMargin: 4; topMargin: 14; bottomMargin: 14 }
        text: root.name
        color: root.quality > 0 ? root.tint : Theme.faded(Theme.quiet, 0.6)
        font.pixelSize: 15
        font.weight: Font.Medium
        fontSizeMode: Text.Fit
        lineHeight: 0.85
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
    Corner { text: root.topLeft; anchors { left: parent.left; top: parent.top } }
    Corner { text: root.topRight; anchors { right: parent.right; top: parent.top } }
    Corner { text: root.bottomLeft; anchors { left: parent.left; bottom: parent.bottom } }
    Corner { text: root.bottomRight; anchors { right: parent.right; bottom: parent.bottom } }
}
