import QtQuick
import "../kit"

PlacedRows {
    anchors.fill: parent
    delegate: View {
        implicitWidth: toast.implicitWidth
        implicitHeight: toast.implicitHeight

        Toast { id: toast; text: parent.node.child("tmp_Msg_Content").text }
    }
}
