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
        anchors { margins: 3; leftMargin: 6; rightMargin: 6 }
        visible: text !== ""
        font.pixelSize: Theme.tinySize
    }

    PlainText {
        anchors { fill: parent; leftMargin: 4; rightMargin: 4; topMargin: 14; bottomMargin: 14 }
        // The word joiner keeps a level's number and its unit on one line.
        text: root.name.replace("级", "\u2060级")
        color: root.quality > 0 ? root.tint : Theme.dim
        font.pixelSize: Theme.denseSize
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
