import QtQuick

// The raised face of a button, tab or selectable row.
Rectangle {
    id: root
    property bool selected: false
    property bool primary: false
    readonly property var colors: primary ? Theme.primaryFace : selected ? Theme.selectedFace : Theme.plainFace

    anchors.fill: parent
    radius: Theme.radius
    border.color: colors[2]
    gradient: Gradient {
        GradientStop { position: 0; color: root.colors[0] }
        GradientStop { position: 1; color: root.colors[1] }
    }
}
