import QtQuick
import QtQuick.Layouts
import "../../kit"
import "../../shell/common"
import "../common"

Stack {
    WornItems { widget: "items" }
    Panel {
        Layout.fillHeight: true
        padding: 16

        Heading { widget: "Txt_Title" }
        Hint { id: hint }
        RowLayout {
            visible: !hint.visible
            spacing: 24
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: false
            Layout.margins: 16

            ItemBox { widget: "Box_Now"; implicitWidth: 104; implicitHeight: 104 }
            Title { visible: graded.visible; text: "→"; size: 32 }
            ItemBox { id: graded; widget: "Box_Next"; implicitWidth: 104; implicitHeight: 104 }
        }
        Scroller {
            visible: !hint.visible
            Layout.maximumHeight: implicitHeight
            AttrList { widget: "AttrList" }
        }
        SpareRoom { visible: !hint.visible }
        CostPlate {
            visible: !hint.visible
            Layout.bottomMargin: Theme.gap

            RowStack { widget: "metailList"; spacing: 0; delegate: Item_Metail_Need {} }
        }
        ButtonRow {
            SecondaryButton { widget: "Btn_Batch_Restore"; text: "一键重生" }
            SecondaryButton { widget: "Btn_Batch"; text: "一键进阶" }
            LastingButton { button: "Btn_OK"; text: "升阶" }
        }
    }
}
