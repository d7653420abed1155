import QtQuick
import QtQuick.Layouts
import "../../kit"

Panel {
    padding: Theme.gap + 2
    edge: worn.node.active ? Theme.gold : Theme.line

    RowLayout {
        spacing: Theme.margin

        Picture { widget: "Icon"; implicitWidth: 112; implicitHeight: 112; opacity: fee.node.active ? 0.55 : 1 }
        Stack {
            spacing: 0

            Title { widget: "Txt_Name"; size: Theme.largeSize }
            RowStack {
                widget: "AttrList"
                spacing: 0
                delegate: RowLayout {
                    Caption { widget: "Txt_Name"; size: Theme.smallSize }
                    Label { widget: "Txt_Attr"; size: Theme.smallSize; Layout.fillWidth: true }
                }
            }
            Label {
                widget: "Txt_Attr_Active"
                size: Theme.smallSize
                color: Theme.jade
                Layout.fillWidth: true
            }
        }
        Stack {
            Layout.fillWidth: false
            implicitWidth: 124

            Label { id: fee; widget: "Txt_Fee"; size: Theme.smallSize; align: Text.AlignHCenter }
            ActionButton { widget: "Btn_Active"; text: "激活" }
            ActionButton { widget: "Btn_Up"; text: "出战"; selected: true }
            Title { id: worn; widget: "Txt_Worn"; size: Theme.largeSize; align: Text.AlignHCenter }
        }
    }
}
