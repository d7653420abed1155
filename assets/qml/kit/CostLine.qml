import QtQuick

// What an action costs, centred above its buttons.
Label {
    property string caption

    text: caption && node.text ? caption + " " + node.text : node.text
    size: Theme.largeSize
    align: Text.AlignHCenter
}
