import QtQuick
import QtQuick.Layouts
import "../../kit"

View {
    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        RowList {
            widget: "menu"
            spacing: 6
            implicitWidth: 84
            Layout.fillWidth: false
            delegate: ActionButton { implicitHeight: Theme.mainButton }
        }
        RowList {
            widget: "list"
            emptyText: "包裹里有未锁定的这类装备和材料时，<br>这里会显示它的配方"
            emptySprite: "UI/Forge/Anvil"
            delegate: CraftRow { action: "合成" }
        }
    }
}
