import QtQuick

// Bare text in the game's type, for the inside of kit parts and rows that must be cheap.
Text {
    color: Theme.text
    font.family: Theme.sans
    font.pixelSize: Theme.bodySize
    minimumPixelSize: Theme.tinySize
    // Markup, entities and blanks that styled text folds need it; anything else reads the same
    // as plain text, which spares the window a walk over every text at each frame to find links
    // under the pointer.
    textFormat: /[<&]|[^\S ]|^ | $|  /.test(text) ? Text.StyledText : Text.PlainText
    verticalAlignment: Text.AlignVCenter
}
