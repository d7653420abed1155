import QtQuick
import "../../kit"

ExclusivePanel {
    title: "专属吞噬"
    action: "吞噬"

    Item_Rune_Suit { widget: "AddItem"; color: Theme.jade }
    RowStack { widget: "ItemList"; spacing: 0; delegate: Item_Rune_Suit {} }
}
