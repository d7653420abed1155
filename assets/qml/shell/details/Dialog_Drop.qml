import QtQuick
import QtQuick.Layouts
import "../../kit"
import "../common"

Dialog {
    title: "获得奖励"
    frameWidth: 492
    spacing: Theme.margin

    Label { widget: "Txt_Msg"; wrap: true; align: Text.AlignHCenter }
    RowGrid {
        widget: "ItemList"
        columns: 5
        implicitHeight: Math.max(1, Math.min(5.5, Math.ceil(count / columns))) * (rowHeight + spacing)
        emptyText: "没有获得道具"
        delegate: ItemBox {}
    }
    PrimaryButton { widget: "Btn_OK"; text: "确定" }
}
