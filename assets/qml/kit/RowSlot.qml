import QtQuick

// One row of a list: the delegate, drawing the row's node.
View {
    required property var row
    property alias delegate: loader.sourceComponent

    source: row
    implicitHeight: loader.implicitHeight

    Loader { id: loader; anchors.fill: parent }
}
