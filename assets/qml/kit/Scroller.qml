import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// A column that scrolls when it is higher than its place.
View {
    id: root
    default property alias content: column.data
    property alias spacing: column.spacing

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitWidth: 100
    implicitHeight: column.implicitHeight
    children: Flickable {
        id: flickable
        anchors.fill: parent
        clip: true
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        T.ScrollBar.vertical: ScrollMark { parent: root }

        ColumnLayout { id: column; width: flickable.width; spacing: Theme.gap }
    }
}
