import QtQuick

// The centred title of a panel, between two diamonds.
Title {
    property string title: bound ? node.text : ""

    text: title ? "◆ " + title + " ◆" : ""
    align: Text.AlignHCenter
}
