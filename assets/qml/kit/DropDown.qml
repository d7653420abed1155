import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// A Dropdown. Its list, the node's "List", opens on the canvas, above everything, below the box
// or over it.
View {
    id: root
    readonly property var list: node.child("List")

    Layout.fillWidth: true
    implicitWidth: 120
    implicitHeight: Theme.touch
    opacity: node.interactable ? 1 : 0.45

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: box.pressed ? Theme.panel : Theme.well
        border.color: menu.active ? Theme.gold : Theme.line
    }
    PlainText {
        anchors { fill: parent; leftMargin: 10; rightMargin: 28 }
        text: root.node.options[root.node.value] ?? ""
        fontSizeMode: Text.HorizontalFit
        elide: Text.ElideRight
    }
    PlainText {
        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
        text: "▼"
        color: Theme.gold
        font.pixelSize: Theme.tinySize
    }
    MouseArea { id: box; anchors.fill: parent; enabled: root.node.interactable; onClicked: root.node.open() }

    Loader {
        id: menu
        parent: Theme.canvas
        anchors.fill: parent
        z: Number.MAX_VALUE
        active: root.list.shown
        sourceComponent: Shield {
            onClicked: root.node.close()

            Rectangle {
                readonly property point corner: root.mapToItem(Theme.canvas, 0, 0)
                readonly property bool fitsBelow: corner.y + root.height + height < menu.height
                x: corner.x
                y: fitsBelow ? corner.y + root.height : corner.y - height
                width: root.width
                height: Math.min(8.5, options.count) * Theme.touch + 8
                radius: Theme.radius
                color: Theme.panel
                border.color: Theme.gold

                ListView {
                    id: options
                    anchors { fill: parent; margins: 4 }
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: root.node.options
                    currentIndex: root.node.value
                    highlightMoveDuration: 0
                    T.ScrollBar.vertical: ScrollMark { x: options.width - width }
                    delegate: MouseArea {
                        id: option
                        required property int index
                        objectName: "option" + index
                        required property string modelData
                        width: options.width
                        height: Theme.touch
                        onClicked: root.node.choose(index)

                        Face { visible: option.pressed || option.index === root.node.value; selected: true }
                        PlainText {
                            anchors { fill: parent; leftMargin: 8 }
                            text: option.modelData
                            fontSizeMode: Text.HorizontalFit
                        }
                    }
                }
            }
        }
    }
}
