import QtQuick
import "../kit"

// Toasts rise from the same place a fifth of a second apart at the least, so one that follows
// closely pushes the one before it up instead of covering it.
View {
    id: root
    anchors.fill: parent

    Repeater {
        id: toasts
        model: root.node.rows

        Placed {
            required property var row
            required property int index
            readonly property Item newer: toasts.count > index + 1 ? toasts.itemAt(index + 1) : null

            source: row
            implicitWidth: toast.implicitWidth
            implicitHeight: toast.implicitHeight
            y: {
                const risen = (root.height - height) / 2 + node.position.y
                return newer ? Math.min(risen, newer.y - height - Theme.gap / 2) : risen
            }

            Toast { id: toast; anchors.fill: parent; text: row?.child("tmp_Msg_Content").text ?? "" }
        }
    }
}
