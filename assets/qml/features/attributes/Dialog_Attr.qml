import QtQuick
import QtQuick.Layouts
import "../../kit"

Dialog {
    title: "属性"

    Scroller {
        RowStack {
            widget: "items"
            columns: 2
            spacing: 4
            delegate: Rectangle {
                implicitHeight: 35
                radius: Theme.radius - 2
                color: Theme.faded(Theme.track, 0.55)

                RowLayout {
                    anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
                    Caption { widget: "Txt_Name" }
                    Label { widget: "Txt_Value"; color: Theme.paleGold; align: Text.AlignRight }
                }
            }
        }
    }
}
