import QtQuick
import "../../kit"

Dialog {
    title: "宠物"

    Caption { widget: "Txt_Count"; align: Text.AlignHCenter }
    RowStack {
        widget: "PetItems"
        emptyText: "还没有宠物上阵，请在背包中点选宠物上阵"
        emptySprite: "UI/Pet/Pet1"
        delegate: Item_Pet {}
    }
}
