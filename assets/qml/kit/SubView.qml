import QtQuick
import QtQuick.Layouts

// A part of a screen, such as a tab, whose view is made when it is first shown.
View {
    id: root
    default property Component content

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitHeight: loader.implicitHeight
    children: Loader {
        id: loader
        readonly property bool wanted: root.node.shown
        anchors.fill: parent
        active: false
        sourceComponent: root.content
        onWantedChanged: if (wanted) active = true
    }
}
