import QtQuick
import QtQuick.Layouts
import "../../kit"

Panel {
    spacing: Theme.margin

    RowLayout {
        spacing: 18

        PetPortrait { widget: "image_Background" }
        ColumnLayout {
            Title { widget: "Txt_Name" }
            RowLayout {
                spacing: 18

                Label { widget: "Txt_Level"; size: Theme.largeSize }
                Label { widget: "Txt_Layer"; size: Theme.largeSize }
            }
            Caption { widget: "Txt_Journey"; wrap: true }
        }
    }
    RowLayout {
        ActionButton { widget: "Btn_Image"; text: "详情" }
        ActionButton { widget: "Btn_Up_Level"; text: "培养" }
        ActionButton { widget: "Btn_Travel"; text: "巡游" }
        ActionButton { widget: "Btn_Down"; text: "下阵" }
    }
}
