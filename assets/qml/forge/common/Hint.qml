import QtQuick
import QtQuick.Layouts
import "../../kit"

// Stands in the middle of a panel while nothing is chosen.
Stack {
    id: root

    widget: "Txt_Hint"
    Layout.fillHeight: true

    Spacer {}
    Picture {
        sprite: "UI/Forge/Anvil"
        opacity: 0.8
        implicitWidth: 128
        implicitHeight: 128
        Layout.alignment: Qt.AlignHCenter
    }
    Caption { text: root.node.text; size: Theme.largeSize; align: Text.AlignHCenter }
    Spacer {}
}
