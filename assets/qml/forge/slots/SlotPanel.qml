import QtQuick
import QtQuick.Layouts
import "../../kit"
import "../common"

// The slots above; below, the chosen one's attributes and then the panel's own cost and buttons.
Stack {
    default property alias footer: foot.data

    content: [
        RowStack { widget: "items"; columns: 2; spacing: 6; delegate: ItemForge {} },
        Panel {
            Layout.fillHeight: true
            padding: 16

            Heading { widget: "Txt_Title" }
            Scroller { Layout.maximumHeight: implicitHeight; AttrList { widget: "AttrList" } }
            SpareRoom {}
            ColumnLayout { id: foot; Layout.fillHeight: false; spacing: Theme.gap }
        }
    ]
}
