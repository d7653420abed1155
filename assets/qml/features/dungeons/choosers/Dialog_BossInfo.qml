import QtQuick
import QtQuick.Layouts
import "../../../kit"

Chooser {
    hanging: layers.count > 1
    facts: [
        Field { widget: "txt_boss_count"; caption: "挑战次数"; color: Theme.paleGold; implicitHeight: 26 },
        Field { widget: "txt_boss_time"; caption: "下次恢复"; implicitHeight: 26 }
    ]

    TabBar { id: layers; widget: "tgLevelList"; visible: count > 1 }
    ChoiceList { widget: "items"; followsEnd: true }
    GridLayout {
        Layout.fillHeight: false
        columns: 2
        rowSpacing: 0

        CheckBox { widget: "toggle_Rate"; Layout.fillWidth: true; implicitWidth: 200 }
        CheckBox { widget: "toggle_Auto"; text: "自动挑战"; Layout.fillWidth: true; implicitWidth: 200 }
        CheckBox { widget: "toggle_Spe"; text: "出现宝藏怪"; Layout.fillWidth: true; implicitWidth: 200 }
        CheckBox { widget: "toggle_Hide"; text: "只看最近十张"; Layout.fillWidth: true; implicitWidth: 200 }
    }
}
