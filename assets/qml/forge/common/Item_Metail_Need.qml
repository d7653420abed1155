import QtQuick
import QtQuick.Layouts
import "../../kit"

View {
    id: root
    property int size: Theme.rowSize

    Layout.fillWidth: true
    implicitHeight: 30

    RowLayout {
        anchors.fill: parent

        Label { widget: "Txt_Name"; size: root.size }
        Label { widget: "Txt_Count"; size: root.size; align: Text.AlignRight }
    }
}
