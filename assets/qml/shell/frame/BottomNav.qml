import QtQuick
import QtQuick.Layouts
import "../../kit"

View {
    id: root

    component PageButton: View {
        id: button
        property string text
        readonly property bool current: root.node.child("Current").plainText === widget

        Layout.fillWidth: true
        Layout.fillHeight: true

        Rectangle {
            anchors.fill: parent
            visible: button.current
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.faded(Theme.gold, 0.25) }
                GradientStop { position: 1; color: Theme.faded(Theme.gold, 0) }
            }

            Rectangle { width: parent.width; height: 3; color: Theme.gold }
        }
        Title {
            anchors.centerIn: parent
            text: button.text
            color: button.current ? Theme.paleGold : Theme.quiet
        }
        TapArea { radius: 0 }
    }

    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    height: Theme.bottomBarHeight

    Rectangle { anchors.fill: parent; color: Theme.bar }
    Divider { width: parent.width }
    RowLayout {
        anchors.fill: parent
        spacing: 0

        PageButton { widget: "btn_Bag"; text: "背包" }
        PageButton { widget: "btn_Battle"; text: "战斗" }
        PageButton { widget: "btn_Map"; text: "地图" }
        PageButton { widget: "btn_Tower"; text: "副本" }
        PageButton { widget: "btn_Skill"; text: "技能" }
        PageButton { widget: "btn_Forge"; text: "锻造" }
    }
}
