import QtQuick
import QtQuick.Layouts
import "../../kit"

Dialog {
    title: "自动洗练"

    Caption { text: "填写每种词条想要的条数，合计3-6条，洗出后自动停下。全部留空则改回手动洗练。"; wrap: true }
    Scroller {
        RowStack {
            widget: "ItemList"
            columns: 2
            delegate: View {
                implicitHeight: Theme.touch

                RowLayout {
                    anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }

                    Label { widget: "Txt_Title"; Layout.fillWidth: true }
                    Input {
                        widget: "If_Count"
                        placeholder: "0"
                        maximumLength: 1
                        align: Text.AlignHCenter
                        implicitWidth: 72
                        Layout.fillWidth: false
                    }
                }
            }
        }
    }
    Divider {}
    RowLayout {
        spacing: Theme.margin

        Caption { text: "最多轮数" }
        Input { widget: "If_Max"; maximumLength: 6 }
        CheckBox { widget: "Tg_Batch"; text: "每轮洗练20次" }
    }
    PrimaryButton { widget: "Btn_Setting_OK"; text: "确定" }
}
