import QtQuick
import "../../kit"

// A sunken plate for the lines of a cost.
Panel {
    property alias caption: legend.text

    color: Theme.well
    padding: 10
    spacing: 0

    Caption { id: legend; text: "消耗（拥有/需要）"; size: Theme.smallSize }
}
