import QtQuick

// Bare text in the game's type, for the inside of kit parts and rows that must be cheap.
Text {
    color: Theme.text
    font.family: Theme.sans
    font.pixelSize: Theme.bodySize
    minimumPixelSize: Theme.tinySize
    textFormat: Text.StyledText
    verticalAlignment: Text.AlignVCenter
}
