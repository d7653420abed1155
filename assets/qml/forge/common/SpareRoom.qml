import QtQuick
import QtQuick.Layouts
import "../../kit"

// The height that a panel has left over, with a faint anvil where there is room for one.
Spacer {
    Layout.fillWidth: true

    Picture {
        anchors.centerIn: parent
        visible: parent.height >= 96
        width: parent.height >= 240 ? 192 : parent.height >= 150 ? 128 : 96
        height: width
        sprite: "UI/Forge/Anvil"
        opacity: 0.3
    }
}
