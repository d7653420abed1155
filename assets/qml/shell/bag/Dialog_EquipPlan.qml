import QtQuick
import "../../kit"

PlanDialog {
    Panel {
        RowStack { widget: "ItemList"; columns: 5; delegate: Com_Box { implicitHeight: 88 } }
    }
}
