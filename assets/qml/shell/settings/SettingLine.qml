import QtQuick
import QtQuick.Layouts
import "../../kit"

// A caption on the left, and the control that it explains on the right.
RowLayout {
    property alias caption: label.text
    default property alias control: slot.data

    Label { id: label; Layout.fillWidth: true }
    RowLayout { id: slot; Layout.fillWidth: false; Layout.preferredWidth: 170 }
}
