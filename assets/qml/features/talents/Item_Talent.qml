import QtQuick
import QtQuick.Layouts
import "../../kit"

Tile {
    implicitHeight: 104
    control: "button"

    RowLayout {
        anchors { fill: parent; margins: Theme.margin }
        spacing: Theme.margin

        Picture {
            widget: "Img_Bg"
            implicitWidth: 80
            implicitHeight: 80
            opacity: level.node.active ? 1 : 0.45
        }
        ColumnLayout {
            spacing: 2

            Title {
                widget: "Txt_Name"
                color: level.node.active ? Theme.gold : Theme.quiet
                Layout.fillWidth: true
            }
            Label { id: level; widget: "Txt_Level"; text: "等级 " + node.text }
        }
    }
}
