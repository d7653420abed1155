import QtQuick
import QtQuick.Layouts
import "../../../kit"

Chooser {
    tall: true
    facts: Caption { text: "点击幻影开始挑战，不限次数"; size: Theme.smallSize }

    RowList {
        widget: "items"
        spacing: 6
        delegate: Tile {
            implicitHeight: 71
            control: "button"

            ColumnLayout {
                anchors {
                    fill: parent
                    margins: Theme.gap
                    leftMargin: Theme.margin
                    rightMargin: Theme.margin
                }
                spacing: 0

                RowLayout {
                    Label { widget: "Txt_Name"; size: Theme.largeSize; color: Theme.paleGold; bold: true }
                    Label { widget: "Txt_Level"; Layout.fillWidth: true }
                    Label { text: "挑战 ›"; color: Theme.gold }
                }
                RowLayout {
                    Label { widget: "Txt_Attr_Current"; text: "当前 " + node.text; size: Theme.smallSize }
                    Label {
                        widget: "Txt_Attr_Rise"
                        text: "每转 " + node.text
                        size: Theme.smallSize
                        color: Theme.jade
                        align: Text.AlignRight
                    }
                }
            }
        }
    }
    CheckBox { widget: "toggle_Auto"; text: "自动挑战" }
}
