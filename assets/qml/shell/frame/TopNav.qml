import QtQuick
import QtQuick.Layouts
import "../../kit"
import "../common"

View {
    anchors { left: parent.left; right: parent.right; top: parent.top }
    height: Theme.topBarHeight

    Rectangle { anchors.fill: parent; color: Theme.bar; Shield {} }
    RowLayout {
        anchors {
            left: parent.left
            right: parent.right
            top: parent.top
            bottom: exp.top
            leftMargin: Theme.margin
            rightMargin: Theme.margin
        }
        spacing: Theme.margin

        Rectangle {
            implicitWidth: 58
            implicitHeight: 58
            radius: 29
            color: Theme.panel
            border { width: 2; color: Theme.gold }

            Picture { widget: "Portrait"; anchors { fill: parent; margins: 5 } }
            TapArea { widget: "Btn_Info"; radius: 29 }
        }
        GridLayout {
            columns: 2
            rowSpacing: 0

            Title { widget: "tmp_Name"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
            Label {
                widget: "tmp_BattlePower"
                color: Theme.ember
                bold: true
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
            Label { widget: "tmp_Level"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
            Label {
                widget: "tmp_Gold"
                color: Theme.paleGold
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
        }
        // The floating menu's button lies in the margin.
        ActionButton { widget: "Btn_Setting"; text: "设置"; fixedWidth: 72; Layout.leftMargin: 48 }
    }
    ProgressBar {
        id: exp
        widget: "Exp"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 15
        radius: 0
    }
}
