import QtQuick
import QtQuick.Layouts
import "../../kit"

Tile {
    id: root
    readonly property bool lit: level.node.value > 0

    implicitHeight: 80
    control: "button"

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.margin }
        spacing: Theme.margin

        ItemFrame {
            implicitWidth: 62
            implicitHeight: 62
            quality: root.lit ? 7 : 0

            Label {
                id: level
                anchors.centerIn: parent
                widget: "Txt_Level"
                serif: true
                bold: true
                size: root.lit ? Theme.titleSize : Theme.bodySize
                color: root.lit ? Theme.paleGold : Theme.quiet
            }
        }
        GridLayout {
            columns: 2
            rowSpacing: 4

            Label { widget: "Txt_Name"; size: Theme.largeSize; bold: true }
            Label { widget: "Txt_Fee"; size: Theme.smallSize; color: Theme.quiet; align: Text.AlignRight }
            Label { widget: "Txt_Attr_Current" }
            Label { widget: "Txt_Attr_Rise"; color: Theme.jade; align: Text.AlignRight }
        }
    }
}
