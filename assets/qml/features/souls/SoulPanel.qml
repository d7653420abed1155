import QtQuick
import QtQuick.Layouts
import "../../kit"
import "../../shell/common"

// The cells and the details of either tab. `extras` go below the attributes.
Stack {
    id: root
    property color tint
    property string hint
    property alias sprite: showcase.sprite
    property alias side: showcase.side
    property alias extras: extras.data
    readonly property bool picked: title.node.text !== ""

    RowStack { widget: "RingList"; columns: 4; spacing: 6; delegate: LevelCell { tint: root.tint } }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Scroller {
            anchors.fill: parent
            opacity: root.picked ? 1 : 0

            Showcase {
                id: showcase
                tint: root.tint

                Heading { id: title; widget: "Txt_Title" }
                Label { widget: "Txt_Progress"; align: Text.AlignHCenter }
            }
            AttrTable { rows: "AttrList" }
            ColumnLayout { id: extras }
        }
        EmptyNote { visible: !root.picked; text: root.hint; sprite: root.sprite }
    }
}
