import QtQuick
import QtQuick.Layouts
import "../../kit"

Dialog {
    title: "离线收益"

    Picture {
        sprite: "UI/Skill/Meditation"
        implicitWidth: 110
        implicitHeight: 110
        Layout.alignment: Qt.AlignHCenter
    }
    Panel {
        Layout.fillHeight: true
        color: Theme.well

        Scroller { Label { widget: "Txt_Msg"; wrap: true } }
    }
    PrimaryButton { widget: "Btn_OK"; text: "确定" }
}
