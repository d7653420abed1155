import QtQuick
import QtQuick.Layouts

// The three columns of a table of attributes: name, value and rise.
RowLayout {
    id: root
    property alias name: name
    property alias value: value
    property alias rise: rise
    property int size: Theme.rowSize

    Caption { id: name; size: root.size; Layout.fillWidth: true; Layout.preferredWidth: 30 }
    Label { id: value; size: root.size; align: Text.AlignHCenter; Layout.preferredWidth: 40 }
    Label { id: rise; size: root.size; align: Text.AlignRight; color: Theme.jade; Layout.preferredWidth: 30 }
}
