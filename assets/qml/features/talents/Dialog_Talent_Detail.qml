import QtQuick
import QtQuick.Layouts
import "../../kit"

Dialog {
    id: root
    titleWidget: "Txt_Name"
    frameWidth: 440

    Showcase {
        sprite: root.node.child("Img_Logo").sprite
        side: 120

        Label { widget: "Txt_Current"; color: Theme.paleGold; size: Theme.largeSize; align: Text.AlignHCenter }
        Label { widget: "Txt_Desc"; wrap: true; align: Text.AlignHCenter }
    }
    Panel {
        Label { widget: "Txt_Next"; color: Theme.jade }
        Label { widget: "Txt_Cost" }
        Label { widget: "Txt_Require" }
    }
    ButtonRow {
        SecondaryButton { widget: "Btn_OK_Batch"; text: "一键升级" }
        PrimaryButton { widget: "Btn_OK"; text: "升级" }
    }
}
