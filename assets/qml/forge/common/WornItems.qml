import QtQuick
import "../../kit"
import "../../shell/common"

RowStack {
    columns: 5
    spacing: 6
    delegate: ItemBox { control: "toggle"; implicitHeight: 76 }
}
