import QtQuick
import QtQuick.Layouts
import "../../kit"

Page {
    RowLayout {
        spacing: 6

        TabBar { widget: "Toggle_Plan_List" }
        ActionButton { widget: "Btn_ReName"; text: "改名"; color: Theme.quiet; fixedWidth: 52 }
    }
    WornDisplay { widget: "Worn" }
    FeatureButtons { widget: "Features" }
    RowLayout {
        Layout.topMargin: 4
        spacing: 6

        TabBar { widget: "Toggle_Bag_List" }
        ActionButton { widget: "Btn_Reset"; text: "整理"; primary: true; fixedWidth: 82 }
    }
    View {
        id: grids
        widget: "Bag_List"
        Layout.fillWidth: true
        Layout.fillHeight: true

        Panel { anchors.fill: parent }
        Repeater {
            model: grids.node.rows
            RowSlot {
                anchors { fill: parent; margins: Theme.gap }
                delegate: RowGrid { widget: "items"; delegate: Com_Box {} }
            }
        }
    }
}
