import QtQuick
import QtQuick.Layouts

// A Button or a Toggle; a toggle that is on is gilded. Buttons in one row share its width evenly.
View {
    id: root
    property string text: node.text
    property bool selected: node.on
    property bool primary: false
    // Keeps this width instead of sharing the row's.
    property int fixedWidth: 0
    property color color: primary ? Theme.ink : node.color || (selected ? Theme.paleGold : Theme.text)
    property int size: Theme.bodySize
    property bool bold: selected || primary

    Layout.fillWidth: fixedWidth === 0
    implicitWidth: fixedWidth || 72
    implicitHeight: Theme.touch
    opacity: node.interactable ? 1 : 0.45

    Face { selected: root.selected; primary: root.primary }
    PlainText {
        anchors { fill: parent; leftMargin: 3; rightMargin: 3 }
        text: root.text
        color: root.color
        font.pixelSize: root.size
        font.bold: root.bold
        fontSizeMode: Text.HorizontalFit
        horizontalAlignment: Text.AlignHCenter
    }
    TapArea {}
}
