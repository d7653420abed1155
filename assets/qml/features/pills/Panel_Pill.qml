import QtQuick
import QtQuick.Layouts
import "../../kit"

Stack {
    id: root
    property int track
    readonly property color tint: [Theme.ember, Theme.jade, Theme.frost][track]

    Showcase {
        sprite: "UI/Growth/Pill" + (root.track + 1)
        side: 140
        tint: root.tint

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.margin

            Title { widget: "Txt_Point_Name"; size: 24 }
            Label { widget: "Txt_Level_Name"; size: Theme.largeSize }
        }
        RowStack {
            widget: "ItemList"
            columns: 10
            Layout.margins: Theme.gap
            delegate: View {
                id: tick
                readonly property bool done: node.child("Done").value > 0
                implicitHeight: 26

                Rectangle {
                    anchors.centerIn: parent
                    width: 24
                    height: 24
                    radius: 12
                    color: tick.done ? root.tint : Theme.well
                    border { width: 2; color: tick.done ? Theme.paleGold : Theme.line }
                }
            }
        }
        Bar { widget: "Progress"; color: Qt.darker(root.tint, 1.2); text: "总进度 " + node.text }
    }
    AttrTable { rows: "AtrrList"; rowHeight: 34 }
    CostLine { widget: "Txt_Fee"; Layout.margins: 4 }
    ButtonRow {
        SecondaryButton { widget: "Btn_Active_Batch"; text: "修炼百次" }
        PrimaryButton { widget: "Btn_Active"; text: "修炼" }
    }
}
