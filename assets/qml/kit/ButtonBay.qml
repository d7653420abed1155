import QtQuick
import QtQuick.Layouts

// A row of main buttons that keeps its height while they are hidden, so that nothing jumps.
Item {
    default property alias content: row.data

    Layout.fillWidth: true
    implicitHeight: Theme.mainButton
    children: RowLayout { id: row; anchors.fill: parent; spacing: Theme.margin }
}
