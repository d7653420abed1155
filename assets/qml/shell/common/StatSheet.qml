import QtQuick
import "../../kit"

// Named numbers in two columns. `valueWidget` is the row's text beside its Txt_Name.
RowStack {
    id: root
    property string valueWidget
    property int rowHeight: Theme.touch

    columns: 2
    spacing: 4
    delegate: View {
        id: line
        implicitHeight: root.rowHeight

        Rectangle { anchors.fill: parent; radius: Theme.radius - 2; color: Theme.faded(Theme.track, 0.55) }
        Field {
            widget: root.valueWidget
            anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
            caption: line.node.child("Txt_Name").text
            color: Theme.paleGold
        }
    }
}
