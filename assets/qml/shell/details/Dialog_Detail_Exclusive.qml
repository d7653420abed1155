import QtQuick
import QtQuick.Layouts
import "../../kit"

Dialog {
    titleWidget: "tmp_Title"
    frameWidth: 492

    Scroller {
        spacing: 6

        DetailBlock { widget: "tran_BaseAttribute" }
        DetailBlock { widget: "tran_SkillAttribute"; columns: 1; delegate: DetailRow {} }
        DetailBlock { widget: "tran_SuitAttribute"; columns: 1; delegate: DetailRow {} }
        DetailBlock { widget: "tran_LevelAttribute"; columns: 1; delegate: DetailRow {} }
        DetailBlock { widget: "tran_DoubleHitAttribute"; columns: 1; tint: Theme.ember }
        DetailBlock { widget: "tran_GroupAttribute" }
    }
    PieceButtons { PrimaryButton { widget: "btn_UnEquip"; text: "卸下" } }
}
