import QtQuick
import QtQuick.Layouts
import "../../../kit"

Chooser {
    facts: Label { widget: "Txt_Des" }

    ChoiceList { widget: "items"; rowHeight: 96; emptyText: "转生次数不足，暂无可挑战的世界" }
    CheckBox { widget: "toggle_Auto"; text: "自动挑战" }
}
