import QtQuick
import QtQuick.Layouts
import "../../kit"
import "../common"
import "../../shell/common"

// The worn items, the two chosen ones beside the cost, what they become, and the bag's candidates.
Stack {
    id: root
    default property alias result: lines.data
    property string title
    property string action

    content: [
        WornItems { widget: "mainList"; columns: 6 },
        Panel {
            Layout.fillHeight: true
            padding: 16

            Heading { title: root.title }
            RowLayout {
                spacing: Theme.gap
                Layout.fillHeight: false

                Box_Ready { widget: "Box_Ready_Main" }
                Title { visible: material.visible; text: "+" }
                Box_Ready { id: material; widget: "Box_Ready_Material" }
                CostPlate {
                    Layout.fillHeight: true
                    Layout.preferredHeight: 104

                    RowStack {
                        widget: "metailList"
                        spacing: 0
                        emptyText: "—"
                        delegate: Item_Metail_Need { size: Theme.denseSize }
                    }
                }
            }
            Hint { id: hint }
            Scroller {
                visible: !hint.visible
                Layout.preferredHeight: 240
                Layout.maximumHeight: candidates.visible ? Infinity : implicitHeight

                AttrList { widget: "AttrList"; rowHeight: 36 }
                ColumnLayout { id: lines; spacing: 0 }
            }
            SpareRoom { visible: !hint.visible && !candidates.visible }
            Caption { visible: candidates.visible
                text: "选择材料专属（未锁定、未培养）"
                size: Theme.smallSize
            }
            RowGrid {
                id: candidates
                widget: "sourceList"
                emptyText: "包裹里没有可用的材料专属"
                Layout.preferredHeight: 180
                delegate: ItemBox { control: "button" }
            }
            LastingButton { button: "Btn_OK"; text: root.action }
        }
    ]
}
