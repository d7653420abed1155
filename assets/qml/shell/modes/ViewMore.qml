import QtQuick
import QtQuick.Layouts
import "../../kit"

Page {
    Heading { title: "副本" }
    RowGrid {
        id: tiles
        widget: "scrollRect"
        columns: count > 7 ? 2 : 1
        spacing: Theme.gap
        readonly property int lines: Math.ceil(Math.max(1, count) / columns)
        rowHeight: Math.max(104, Math.min(160, Math.floor(height / lines) - spacing))
        delegate: Item_EquipCopy { wide: tiles.columns === 1 }
    }
    Note {
        visible: tiles.visible && !tiles.node.child("Btn_World").active
        text: "提升等级、推进地图与轮回，可开启更多副本"
    }
}
