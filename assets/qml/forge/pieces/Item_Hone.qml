import QtQuick
import QtQuick.Layouts
import "../../kit"

Tile {
    implicitHeight: 50

    RowLayout {
        anchors { fill: parent; leftMargin: 16; rightMargin: 16 }

        Label { widget: "Txt_Base"; size: Theme.rowSize; Layout.fillWidth: true }
        Label { widget: "Txt_Rise"; size: Theme.rowSize; color: Theme.jade }
    }
}
