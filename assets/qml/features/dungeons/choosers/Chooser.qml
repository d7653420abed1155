import QtQuick
import QtQuick.Layouts
import "../../../kit"
import ".."

// A Chooser: the dialog with its mode's banner. `facts` stand in the banner, under the summary.
Dialog {
    property alias facts: facts.data

    titleWidget: "Txt_Title"

    ModePlate {
        id: plate
        emblemSize: 84

        Label { widget: "Txt_Summary"; color: plate.accent; size: Theme.largeSize; bold: true }
        ColumnLayout { id: facts; spacing: 0; Layout.rightMargin: 4 }
    }
}
