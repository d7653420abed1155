import QtQuick
import QtQuick.Layouts
import "../../kit"
import "../../shell/common"

Dialog {
    title: "培养" + node.child("Txt_Name").text

    PetPortrait { widget: "Img_Pet"; side: 128; Layout.alignment: Qt.AlignHCenter }
    Scroller { AttrTable { rows: "AttrList"; rowHeight: 34 } }
    Panel {
        Label { widget: "Txt_Level"; color: Theme.paleGold }
        RowLayout {
            Caption { text: "经验" }
            ProgressBar { widget: "ExpProgress" }
        }
        Label { widget: "Txt_Cost" }
        ButtonRow {
            SecondaryButton { widget: "Btn_OK_Batch"; text: "一键喂养" }
            PrimaryButton { widget: "Btn_OK"; text: "喂养" }
        }
    }
    Panel {
        RowLayout {
            ColumnLayout {
                Label { widget: "Txt_Layer"; color: Theme.paleGold; Layout.fillWidth: true }
                RowLayout {
                    Caption { widget: "Txt_Name_Layer" }
                    Label { widget: "Txt_Cost_Layer" }
                }
            }
            SecondaryButton { widget: "Btn_OK_Layer"; text: "进阶"; fixedWidth: 120 }
        }
    }
}
