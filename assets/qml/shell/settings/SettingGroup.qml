import QtQuick
import QtQuick.Layouts
import "../../kit"

// A framed group of settings under its title, with a line of explanation if it needs one.
Panel {
    id: root
    property string title
    property string note

    spacing: 6

    Title { text: root.title; size: Theme.largeSize }
    Caption { text: root.note; visible: text !== ""; wrap: true; size: Theme.smallSize }
}
