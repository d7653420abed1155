import QtQuick
import QtQuick.Layouts
import "../../kit"

// A rune, a suit or a step of a set: its name and a note, over its description.
Stack {
    spacing: 0

    RowLayout {
        Label { widget: "Txt_Name"; color: Theme.frost; Layout.fillWidth: true }
        Caption { widget: "Txt_Count"; size: Theme.smallSize }
    }
    Label { widget: "Txt_Des"; size: Theme.smallSize; wrap: true }
}
