import QtQuick
import QtQuick.Layouts
import "../../kit"
import "../common"

View {
    id: root
    property string action

    implicitHeight: 110

    Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.panel; border.color: Theme.line }
    RowLayout {
        anchors { fill: parent; margins: Theme.gap }
        spacing: 10

        ItemCell {
            implicitWidth: 88
            implicitHeight: 88
            quality: root.node.child("Quality").value
            name: root.node.child("TargetName").text
            bottomRight: "拥有 " + root.node.child("Txt_Held").text
        }
        ColumnLayout {
            spacing: 0
            Caption { text: "消耗（拥有/需要）"; size: Theme.tinySize }
            RowStack {
                widget: "inputs"
                spacing: 0
                delegate: Item_Metail_Need { size: Theme.denseSize; implicitHeight: 25 }
            }
        }
        ColumnLayout {
            Layout.fillWidth: false
            spacing: 6

            ActionButton { widget: "Btn_Ok"; text: root.action; color: Theme.paleGold; bold: true }
            ActionButton { widget: "Btn_Ok_All"; text: "全部" }
        }
    }
}
