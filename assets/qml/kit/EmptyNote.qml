import QtQuick

// What a list says when it has no rows.
PlainText {
    anchors.fill: parent
    color: Theme.quiet
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignHCenter
}
