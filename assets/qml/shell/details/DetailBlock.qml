import QtQuick
import QtQuick.Layouts
import "../../kit"

// A titled list in a detail dialog; of plain lines unless it is given another delegate.
Panel {
    id: root
    property alias columns: rows.columns
    property alias delegate: rows.delegate
    property color tint: Theme.text

    padding: 10
    spacing: 4

    RowLayout {
        Label { widget: "Title"; color: Theme.gold; bold: true; Layout.fillWidth: true }
        Label { widget: "NeedLevel"; size: Theme.smallSize }
    }
    RowStack {
        id: rows
        widget: "rows"
        columns: 2
        spacing: 4
        delegate: Label { text: node.text; color: root.tint; size: Theme.denseSize; wrap: rows.columns === 1 }
    }
}
