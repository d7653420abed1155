import QtQuick
import QtQuick.Layouts
import "../../kit"

Page {
    RowLayout {
        spacing: Theme.gap

        Title { widget: "txt_MapName" }
        View {
            id: guide
            widget: "PlayerGuide"
            Layout.fillWidth: true
            implicitHeight: Theme.touch

            RowLayout {
                anchors.fill: parent

                View {
                    id: task
                    widget: "Btn_Task"
                    readonly property bool done: guide.node.child("Done").value > 0
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    Face { selected: task.done }
                    Label {
                        anchors { fill: parent; margins: 4 }
                        text: (task.done ? "领奖 " : "任务 ") + task.node.text
                        size: Theme.denseSize
                        align: Text.AlignHCenter
                    }
                    TapArea {}
                }
                Caption { widget: "Txt_Time"; size: Theme.tinySize + 1; Layout.alignment: Qt.AlignRight }
            }
        }
        // Holds the boss button at the right once the task line has gone.
        Item { visible: !guide.visible; Layout.fillWidth: true }
        ActionButton { widget: "btn_BossInfo"; text: "首领"; fixedWidth: 84 }
    }
    BattleField { widget: "Field" }
    BattleLog { widget: "sr_BattleMsg" }
}
