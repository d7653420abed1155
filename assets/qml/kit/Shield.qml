import QtQuick

// Keeps taps and the wheel from whatever lies below, and takes the cursor out of a text field.
MouseArea {
    anchors.fill: parent
    onPressed: forceActiveFocus()
    onWheel: wheel => wheel.accepted = true
}
