import QtQuick
import QtQuick.Layouts
import "../../kit"

// Folded or not, the menu rests on the top bar between its portrait and its settings button.
View {
    id: root
    readonly property int portraitEnd: 76

    component Entry: View {
        id: entry
        property string icon
        property string text

        implicitWidth: Math.max(Theme.touch, Math.min(label.implicitWidth + 2, 64))
        implicitHeight: 58
        Layout.fillWidth: true

        Picture { sprite: "UI/Menu/" + entry.icon; x: (entry.width - width) / 2; y: 3; width: 34; height: 34 }
        PlainText {
            id: label
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 2 }
            text: entry.text
            font.pixelSize: Theme.tinySize
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
        }
    }

    anchors.fill: parent

    View {
        id: menu
        widget: "Menu"
        x: toggle.x - 4 - width + node.position.x
        y: 4 + node.position.y
        width: Math.max(entries.implicitWidth + 4, toggle.x - 4 - root.portraitEnd)
        height: entries.implicitHeight + 4

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius + 2
            color: Theme.panel
            border.color: Theme.gold
        }
        DragArea {}
        RowLayout {
            id: entries
            anchors { fill: parent; margins: 2 }
            spacing: 0

            Entry { icon: "Grip"; text: menu.node.child("Txt_Version").text; implicitWidth: 36; opacity: 0.7 }
            Entry { widget: "btn_AD"; icon: "Gift"; text: "福利"; TapArea {} }
            Entry {
                widget: "Btn_Festive"
                icon: "Festive"
                text: menu.node.child("Txt_Festive").text
                TapArea {}
            }
            Entry { widget: "Btn_Seven_Day"; icon: "SevenDay"; text: "七日"; TapArea {} }
            Entry { widget: "Btn_Festive_Week"; icon: "Weekend"; text: "周末"; TapArea {} }
            Entry {
                widget: "btn_Power"
                icon: "Moon"
                text: "锁屏"
                opacity: power.pressed ? 0.6 : 1
                DragArea { id: power }
            }
            Entry {
                widget: "btn_Exit"
                icon: "Exit"
                text: "退出"
                opacity: exit.pressed ? 0.6 : 1
                DragArea { id: exit }
            }
        }
    }
    // A medal rather than one of the bar's buttons, since it floats above dialogs too.
    View {
        id: toggle
        widget: "Tg_Expend"
        anchors { right: parent.right; rightMargin: 90; top: parent.top; topMargin: 10 }
        width: 50
        height: width

        Picture { anchors.fill: parent; sprite: "UI/Menu/Medal" }
        PlainText {
            anchors.centerIn: parent
            text: toggle.node.on ? "收起" : "菜单"
            color: Theme.paleGold
            font { family: Theme.serif; bold: true; pixelSize: Theme.denseSize }
        }
        TapArea { radius: width / 2 }
    }
}
