import QtQuick

// Makes its parent's area the target of a Button or Toggle, and darkens it while pressed.
View {
    id: root
    readonly property alias pressed: mouse.pressed
    property int radius: Theme.radius

    anchors.fill: parent

    Rectangle { anchors.fill: parent; radius: root.radius; color: "#38000000"; visible: mouse.pressed }
    MouseArea {
        id: mouse
        anchors.fill: parent
        enabled: root.node.interactable
        onPressed: forceActiveFocus()
        onClicked: root.node.tap()
    }
}
