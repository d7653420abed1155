import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// A Slider that the player drags.
View {
    id: root

    Layout.fillWidth: true
    implicitWidth: 160
    implicitHeight: Theme.touch

    T.Slider {
        id: slider
        anchors.fill: parent
        enabled: root.node.interactable
        from: root.node.minimum
        to: root.node.maximum
        value: root.node.value
        onMoved: root.node.slide(value)
        background: Bar {
            y: (slider.height - height) / 2
            width: slider.width
            height: 8
            color: Theme.gold
            text: ""
        }
        handle: Rectangle {
            x: slider.visualPosition * (slider.width - width)
            y: (slider.height - height) / 2
            width: 28
            height: 28
            radius: 14
            color: slider.pressed ? Theme.gold : Theme.paleGold
            border { width: 2; color: Theme.ink }
        }
    }
}
