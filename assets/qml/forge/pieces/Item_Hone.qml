import QtQuick
import QtQuick.Layouts
import "../../kit"

View {
    implicitHeight: 50

    Face { selected: tap.node.on }
    RowLayout {
        anchors { fill: parent; leftMargin: 16; rightMargin: 16 }

        Label { widget: "Txt_Base"; size: 17; Layout.fillWidth: true }
        Label { widget: "Txt_Rise"; size: 17; color: Theme.jade }
    }
    TapArea { id: tap; widget: "toggle" }
}
