import QtQuick
import QtQuick.Layouts
import "../../kit"

Page {
    RowLayout {
        spacing: 6

        TabBar { widget: "Toggle_Plan_List" }
        ActionButton { widget: "Btn_ReName"; text: "改名"; color: Theme.quiet; implicitWidth: 52; Layout.fillWidth: false }
    }
    WornPanel { widget: "Worn" }
    FeatureButtons { widget: "Features" }
    RowLayout {
        Layout.topMargin: 4
        spacing: 6

        TabBar { widget: "Toggle_Bag_List" }
        PrimaryButton { widget: "Btn_Reset"; text: "整理"; implicitWidth: 82; implicitHeight: Theme.touch; Layout.fillWidth: false }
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
