import QtQuick
import QtQuick.Layouts
import "../../kit"

Dialog {
    title: "时装"
    tall: true

    TabBar { widget: "kinds" }
    SubView { widget: "Panel_Fashion"; Panel_Fashion {} }
    SubView {
        widget: "Panel_Fashion_Special"
        RowList { widget: "Items"; spacing: 6; delegate: Item_Fashion_Special {} }
    }
}
