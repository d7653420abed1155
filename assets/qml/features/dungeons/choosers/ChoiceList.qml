import QtQuick
import QtQuick.Layouts
import "../../../kit"

// A ChoiceList. It is as high as its rows, as far as its dialog allows.
RowList {
    id: root
    property int rowHeight: 62

    spacing: 6
    implicitHeight: Math.max(1, node.rows.count) * (rowHeight + spacing) - spacing
    delegate: View {
        id: row
        readonly property bool next: node.child("IsNext").value > 0

        implicitHeight: root.rowHeight

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.panel
            border.color: row.next ? Theme.gold : Theme.line
        }
        RowLayout {
            anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.gap }
            spacing: Theme.margin

            Picture {
                widget: "Picture"
                visible: sprite !== ""
                implicitWidth: root.rowHeight - 8
                implicitHeight: implicitWidth
            }
            ColumnLayout {
                spacing: 0

                Label {
                    widget: "Txt_Name"
                    size: Theme.largeSize
                    color: row.next ? Theme.paleGold : Theme.text
                    Layout.fillWidth: true
                }
                Caption { widget: "Txt_Info"; size: Theme.smallSize; Layout.fillWidth: true }
            }
            Caption {
                widget: "Txt_Over"
                align: Text.AlignHCenter
                Layout.fillWidth: false
                Layout.preferredWidth: 92
            }
            ActionButton {
                widget: "Btn_Start"
                fixedWidth: 92
                primary: row.next
            }
        }
    }
}
