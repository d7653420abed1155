import QtQuick
import QtQuick.Layouts
import "../../kit"

Dialog {
    title: "成就"
    tall: true
    outsideWidget: "Btn_Full"

    RowList {
        widget: "items"
        spacing: 5
        emptyText: "所有成就都已达成"
        emptySprite: "UI/Growth/Medal"
        delegate: Item_Achivement {}
    }
    CheckBox { widget: "toggle_Hide"; text: "隐藏已激活的成就" }
}
