import QtQuick
import QtQuick.Layouts
import "../../kit"

SoulPanel {
    tint: Theme.frost
    sprite: "UI/Soul/Ring"
    side: 84
    hint: "点选一枚魂环，查看它的属性与光环"
    extras: Panel {
        RowLayout {
            Label { widget: "LockLevel"; color: Theme.gold }
            Label { widget: "LockMemo"; color: Theme.jade; align: Text.AlignRight }
        }
    }

    Caption { text: "光环"; size: Theme.smallSize; color: Theme.gold }
    RowStack {
        widget: "RingSkillList"
        columns: 8
        spacing: 4
        delegate: View {
            id: aura
            implicitHeight: 54

            ItemFrame { anchors.fill: parent; quality: aura.node.value > 0 ? 3 : 0 }
            PlainText {
                anchors.centerIn: parent
                text: aura.node.text
                color: aura.node.value > 0 ? Theme.frost : Theme.quiet
                font.pixelSize: Theme.smallSize
                lineHeight: 0.9
            }
        }
    }
    CostLine { widget: "Fee" }
    ButtonBay {
        text: "升级"
        PrimaryButton { widget: "Btn_Active"; text: "激活" }
        PrimaryButton { widget: "Btn_Strong"; text: "升级" }
    }
}
