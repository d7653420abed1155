import QtQuick

// Makes its parent's area the target of a Button or Toggle, and darkens it while pressed.
View {
    id: root
    readonly property alias pressed: mouse.pressed
    property int radius: Theme.radius

    anchors.fill: parent

    // Without a size until it is needed: even hidden, a rounded one keeps a picture of its corners.
    Rectangle { anchors.fill: mouse.pressed ? parent : undefined; radius: root.radius; color: Theme.pressShade; visible: mouse.pressed }
    MouseArea {
        id: mouse
        anchors.fill: parent
        enabled: root.node.interactable
        onPressed: forceActiveFocus()
        onClicked: root.node.tap()
    }
}
