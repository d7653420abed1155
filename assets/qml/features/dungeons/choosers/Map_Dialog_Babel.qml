import QtQuick
import QtQuick.Layouts
import "../../../kit"

Chooser {
    component Storey: View {
        id: storey
        property bool next: false

        Layout.alignment: Qt.AlignHCenter
        implicitHeight: 72

        Face { selected: storey.next; anchors { leftMargin: 22; rightMargin: 22; topMargin: 8 } radius: 2 }
        Rectangle { width: parent.width; height: 12; radius: 6; color: storey.next ? Theme.gold : Theme.line }
        Title {
            anchors { centerIn: parent; verticalCenterOffset: 5 }
            text: storey.node.text || "塔基"
            color: storey.next ? Theme.paleGold : Theme.quiet
        }
    }

    facts: [
        Label { widget: "Txt_Progress" },
        Label { widget: "Txt_Count" }
    ]

    Stack {
        spacing: 0
        padding: Theme.margin

        Storey { widget: "Txt_Floor0"; implicitWidth: 220; next: true }
        Storey { widget: "Txt_Floor1"; implicitWidth: 280 }
        Storey { widget: "Txt_Floor2"; implicitWidth: 340 }
    }
    CostLine { widget: "Txt_Reward"; color: Theme.jade }
    RowLayout {
        spacing: 24

        CheckBox { widget: "toggle_Auto"; text: "自动挑战" }
        PrimaryButton { widget: "Btn_Start"; text: "挑战" }
    }
}
