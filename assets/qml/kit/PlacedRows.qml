import QtQuick

// The children of a node, each where its Placement says and filled with the delegate.
View {
    id: root
    property Component delegate

    Repeater {
        model: root.node.rows
        Placed {
            required property var row
            source: row
            implicitWidth: loader.implicitWidth
            implicitHeight: loader.implicitHeight
            Loader { id: loader; anchors.fill: parent; sourceComponent: root.delegate }
        }
    }
}
