import QtQuick
import QtQuick.Layouts
import "../../kit"

Dialog {
    title: "宠物巡游"
    tall: true

    Panel {
        RowLayout {
            spacing: Theme.margin

            PetPortrait { widget: "Img_Pet"; side: 84 }
            ColumnLayout {
                Label { widget: "Txt_Info"; color: Theme.paleGold; wrap: true }
                Caption {
                    text: "离线也会巡游，最多结算24小时；品质越高去得越远"
                    size: Theme.smallSize
                    wrap: true
                }
            }
        }
        PrimaryButton { widget: "Btn_StopTravel"; text: "结束巡游" }
    }
    TabBar { widget: "tgLevelList" }
    RowList {
        widget: "items"
        spacing: 4
        followsEnd: true
        delegate: Panel {
            padding: 4

            RowLayout {
                Label {
                    widget: "Txt_MapName"
                    size: Theme.largeSize
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.margin
                }
                ActionButton { widget: "btn_Start"; text: "出发"; fixedWidth: 100 }
            }
        }
    }
    CheckBox { widget: "toggle_Hide"; text: "只显示最高的10张地图" }
}
