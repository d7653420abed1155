import QtQuick
import QtQuick.Layouts
import "../../kit"

Dialog {
    title: "角色属性"
    outsideWidget: "TouchIgnore"

    RowStack {
        widget: "lines"
        columns: 2
        spacing: 6
        delegate: View {
            id: line
            implicitHeight: Theme.touch

            Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.well }
            Field {
                widget: "Txt_Attr"
                anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
                caption: line.node.child("Txt_Name").text
                color: Theme.paleGold
            }
        }
    }
}
