import QtQuick
import QtQuick.Layouts
import "../../../kit"

Dialog {
    titleWidget: "Txt_Progress"
    frameWidth: 460

    Caption { text: "选择一项加成，本次守城全程有效"; align: Text.AlignHCenter }
    RowStack {
        widget: "ItemList"
        delegate: Tile {
            id: tile
            implicitHeight: 76

            ColumnLayout {
                anchors {
                    left: parent.left
                    right: parent.right
                    margins: 18
                    verticalCenter: parent.verticalCenter
                }
                spacing: 2

                Title { widget: "Txt_Name"; color: tile.selected ? Theme.paleGold : Theme.text }
                Label { widget: "Txt_Des"; color: Theme.jade; Layout.fillWidth: true }
            }
        }
    }
    PrimaryButton { widget: "btn_Ok"; text: "确定"; Layout.topMargin: Theme.gap }
}
