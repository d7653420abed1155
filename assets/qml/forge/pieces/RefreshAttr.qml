import QtQuick
import QtQuick.Layouts
import "../../kit"

// One side of the comparison: the entries, rune and suit of the block named `block`.
Panel {
    id: root
    property string block
    property string title
    property color tint: Theme.text

    component Skill: Stack {
        spacing: 0

        Divider { Layout.bottomMargin: 4 }
        Label { widget: "Txt_Name"; color: Theme.paleGold; Layout.fillWidth: true }
        Caption { widget: "Txt_Des"; size: Theme.smallSize; wrap: true }
    }

    Layout.fillHeight: true
    color: Theme.well
    padding: 10
    spacing: 4

    Caption { text: root.title; align: Text.AlignHCenter }
    Scroller {
        id: lines
        widget: root.block
        spacing: 4

        RowStack {
            widget: "AttrList"
            spacing: 2
            emptyText: "没有词条"
            delegate: Label { text: node.text; color: root.tint }
        }
        Skill { widget: "ItemRune" }
        Skill { widget: "ItemSuit" }
    }
    Caption {
        visible: !lines.visible
        text: "尚未洗练"
        align: Text.AlignHCenter
        opacity: 0.6
        Layout.fillHeight: true
    }
}
