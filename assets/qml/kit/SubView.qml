import QtQuick
import QtQuick.Layouts

// A part of a screen, such as a tab, whose view exists only while it is on show.
View {
    id: root
    default property Component content

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitHeight: loader.implicitHeight
    children: Loader {
        id: loader
        anchors.fill: parent
        active: root.node.shown
        sourceComponent: root.content
    }
}
