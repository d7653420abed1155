import QtQuick
import QtQuick.Layouts
import "../../kit"

View {
    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: Qt.darker(Theme.ground, 2); Shield {} }
    ColumnLayout {
        anchors { fill: parent; margins: 60; topMargin: 160; bottomMargin: 120 }

        Label { widget: "Time"; size: 104; serif: true; align: Text.AlignHCenter }
        Caption { widget: "Date"; size: Theme.titleSize; align: Text.AlignHCenter }
        Spacer {}
        Picture {
            sprite: "UI/Menu/Moon"
            implicitWidth: 120
            implicitHeight: 120
            opacity: 0.8
            Layout.alignment: Qt.AlignHCenter
        }
        Title { widget: "Map"; align: Text.AlignHCenter }
        Spacer {}
        // Only the knob takes input, and it springs back: a stray tap on the track unlocks nothing.
        View {
            id: slider
            readonly property real travel: width - height

            widget: "Slider"
            Layout.fillWidth: true
            implicitHeight: 68

            Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.well; border.color: Theme.line }
            Caption {
                anchors.centerIn: parent
                text: "向右滑动解锁"
                size: Theme.largeSize
                opacity: 1 - slider.node.value
            }
            Rectangle {
                x: slider.node.value * slider.travel
                width: slider.height
                height: slider.height
                radius: height / 2
                color: grip.pressed ? Theme.paleGold : Theme.gold

                PlainText {
                    anchors.centerIn: parent
                    text: "→"
                    color: Theme.ink
                    font { pixelSize: 28; bold: true }
                }
                MouseArea {
                    id: grip
                    property real grabbedAt

                    anchors.fill: parent
                    onPressed: event => grabbedAt = event.x
                    onPositionChanged: event => slider.node.slide((parent.x + event.x - grabbedAt) / slider.travel)
                    onReleased: slider.node.slide(0)
                }
            }
        }
    }
}
