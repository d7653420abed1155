import QtQuick

// What a list says when it has no rows, under a faded picture if it is given one.
PlainText {
    id: root
    property string sprite
    readonly property int side: sprite ? 128 : 0

    anchors.fill: parent
    topPadding: side
    color: Theme.quiet
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignHCenter

    Loader {
        anchors { centerIn: parent; verticalCenterOffset: -(root.contentHeight + Theme.margin) / 2 }
        active: root.visible && root.side > 0
        sourceComponent: Picture {
            sprite: root.sprite
            implicitWidth: root.side
            implicitHeight: root.side
            opacity: 0.6
        }
    }
}
