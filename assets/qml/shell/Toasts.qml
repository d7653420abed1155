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

            source: row
            implicitWidth: toast.implicitWidth
            implicitHeight: toast.implicitHeight
            // Reads where the later toasts rose to, never where they were pushed, so that no toast's
            // place depends on its own.
            y: {
                const centre = (root.height - height) / 2
                const step = height + Theme.gap / 2
                let top = centre + node.position.y
                for (let later = index + 1; later < toasts.count; ++later) {
                    const other = toasts.itemAt(later)
                    if (other) top = Math.min(top, centre + other.node.position.y - (later - index) * step)
                }
                return top
            }

            Toast { id: toast; anchors.fill: parent; text: row?.child("tmp_Msg_Content").text ?? "" }
        }
    }
}
