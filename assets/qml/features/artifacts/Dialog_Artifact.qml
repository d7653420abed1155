import QtQuick
import QtQuick.Layouts
import "../../kit"

Dialog {
    title: "法宝"
    tall: true

    Caption { text: "法宝到手即生效，同名法宝的效果可以叠加"; size: Theme.smallSize; align: Text.AlignHCenter }
    RowList { widget: "items"; spacing: 6; emptyText: "还没有法宝\n守城与无尽闯关中可以获得"; delegate: Item_Artifact {} }
}
