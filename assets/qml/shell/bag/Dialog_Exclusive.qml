import QtQuick
import "../../kit"

PlanDialog {
    Panel {
        spacing: Theme.margin

        TabBar { widget: "Toggle_Cycle_List"; visible: count > 1 }
        RowStack {
            widget: "ItemList"
            columns: 3
            emptyText: "暂无专属"
            delegate: Com_Box { implicitHeight: 104 }
        }
    }
}
