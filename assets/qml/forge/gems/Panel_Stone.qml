import QtQuick
import QtQuick.Layouts
import "../../kit"
import "../common"

Stack {
    RowStack {
        widget: "items"
        columns: 5
        spacing: 6
        delegate: View {
            id: part
            implicitHeight: 52

            ActionButton { anchors.fill: parent; widget: "toggle"; text: part.node.child("Txt_Name").text }
        }
    }
    Panel {
        Layout.fillHeight: true
        padding: 16

        Heading { widget: "Txt_Title" }
        RowStack {
            widget: "mainList"
            columns: 3
            delegate: GemCell { numberWidget: "Txt_Level"; numberFormat: "%1级"; pictureSize: 84 }
        }
        RowLayout {
            visible: open.node.active

            CostLine {
                widget: "Txt_Fee_Set"
                caption: "再开一孔需要"
                size: Theme.bodySize
                align: Text.AlignLeft
                Layout.fillWidth: true
            }
            ActionButton { id: open; widget: "Btn_Active"; text: "开孔"; fixedWidth: 110 }
        }
        Caption { text: "可选宝石"; Layout.topMargin: Theme.gap }
        RowStack {
            widget: "stoneList"
            columns: 6
            spacing: 6
            delegate: GemCell { numberWidget: "Txt_Count"; numberFormat: "×%1" }
        }
        AttrRow { widget: "AttrItem" }
        SpareRoom {}
        CostLine { widget: "Txt_Fee"; Layout.bottomMargin: Theme.margin }
        ButtonRow {
            LastingButton { button: "Btn_Restore"; text: "重置"; primary: false }
            LastingButton { button: "Btn_OK_Batch"; text: "连升五级"; primary: false }
            LastingButton { button: "Btn_OK"; text: "镶嵌升级" }
        }
    }
}
