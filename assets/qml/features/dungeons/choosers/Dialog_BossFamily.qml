import QtQuick
import QtQuick.Layouts
import "../../../kit"

Chooser {
    facts: Field { widget: "Txt_Count"; caption: "BOSS挑战卷"; color: Theme.paleGold }

    ChoiceList { widget: "items" }
    RowLayout {
        Layout.fillHeight: false

        CheckBox { widget: "toggle_Auto"; text: "自动挑战"; Layout.fillWidth: true }
        CheckBox { widget: "toggle_Rate"; Layout.fillWidth: true }
    }
}
