import QtQuick
import QtQuick.Layouts
import "../../kit"

Panel {
    id: root
    padding: Theme.gap

    RowLayout {
        spacing: Theme.margin

        Icon { widget: "Icon"; quality: root.node.child("Quality").value }
        Stack {
            spacing: 2

            RowLayout {
                Title { widget: "Txt_Name"; size: Theme.largeSize }
                Label { widget: "Txt_Level"; color: Theme.paleGold }
                Caption { widget: "Txt_Max"; size: Theme.smallSize; align: Text.AlignRight }
            }
            Label { widget: "Txt_Des"; size: Theme.denseSize; wrap: true }
        }
    }
}
