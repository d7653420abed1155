import QtQuick
import QtQuick.Layouts
import "../../kit"
import "../../shell/battle"

// Covers the bottom bar as well: a mode is left only through its exit button.
Page {
    anchors.bottomMargin: 0

    ModePlate {
        id: plate
        emblemSize: 60

        RowLayout {
            Title { widget: "Txt_Title"; color: plate.accent }
            Label { widget: "Txt_Name"; size: Theme.largeSize; align: Text.AlignRight; Layout.rightMargin: 4 }
        }
        Bar {
            widget: "Progress"
            implicitHeight: 8
            color: plate.accent
            track: Theme.well
            Layout.margins: 4
            Layout.leftMargin: 0
        }
    }
    RowStack {
        widget: "Status"
        visible: count > 0
        columns: Math.max(1, Math.min(count, 3))
        spacing: 2
        delegate: Label { text: node.text; color: Theme.paleGold; align: Text.AlignHCenter }
    }
    BattleField { widget: "Field"; tint: plate.ground }
    BattleLog { widget: "sr_BattleMsg" }
    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.gap

        RowStack {
            widget: "Actions"
            visible: count > 0
            columns: Math.max(1, count)
            implicitWidth: 100 * count
            delegate: SecondaryButton {}
        }
        SecondaryButton { widget: "btn_Exit"; text: "退出"; implicitWidth: 100 }
    }
}
