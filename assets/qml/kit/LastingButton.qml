import QtQuick

// A large button that leaves a dim outline in its place while its operation is impossible.
ButtonBay {
    id: root
    property string button
    property bool primary: true
    readonly property bool available: face.node.active

    SecondaryButton {
        id: face
        widget: root.button
        text: root.text
        primary: root.primary
    }
}
