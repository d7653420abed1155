import QtQuick
import QtQuick.Layouts
import "../../kit"

Dialog {
    title: "法宝"
    tall: true

    Note { text: "法宝到手即生效，同名法宝的效果可以叠加" }
    RowList {
        widget: "items"
        spacing: 6
        emptyText: "还没有法宝<br>守城与无尽闯关中可以获得"
        emptySprite: "UI/Growth/Artifact"
        delegate: Item_Artifact {}
    }
}
