import QtQuick
import QtQuick.Layouts
import "../../kit"

Dialog {
    titleWidget: "tmp_Title"
    frameWidth: 492

    Scroller {
        spacing: 6

        DetailBlock { widget: "tran_BaseAttribute" }
        DetailBlock { widget: "tran_RandomAttribute"; tint: Theme.jade }
        DetailBlock { widget: "tran_QualityAttribute"; tint: Theme.ember }
        DetailBlock { widget: "tran_SkillAttribute"; columns: 1; delegate: DetailRow {} }
        DetailBlock { widget: "tran_SuitAttribute"; columns: 1; delegate: DetailRow {} }
        DetailBlock { widget: "tran_GroupAttribute" }
        DetailBlock { widget: "tran_RedAttribute"; delegate: DetailRow {} }
    }
    PieceButtons { PrimaryButton { widget: "btn_UnEquip"; text: "卸下" } }
}
