import QtQuick
import QtQuick.Layouts
import "../../kit"

Dialog {
    titleWidget: "tmp_Title"
    frameWidth: 492

    RowLayout {
        spacing: 4 * Theme.margin
        Layout.leftMargin: 10
        Layout.rightMargin: 10

        Field { widget: "TxtLevel"; caption: "等级"; color: Theme.paleGold }
        Field { widget: "TxtLayer"; caption: "阶数"; color: Theme.paleGold }
    }
    Scroller {
        spacing: 6

        DetailBlock { widget: "tran_BaseAttribute" }
        DetailBlock { widget: "tran_FinalAttribute"; tint: Theme.jade }
        DetailBlock { widget: "tran_SkillAttribute"; tint: Theme.frost }
    }
    PieceButtons { equipText: "上阵" }
}
