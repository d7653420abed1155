import QtQuick
import QtQuick.Layouts
import "../../kit"

ExclusivePanel {
    title: "专属升级"
    action: "升级"

    RowStack {
        widget: "levelList"
        spacing: 0
        delegate: View {
            implicitHeight: 30

            AttrColumns {
                anchors.fill: parent
                name.text: "符文"
                value.widget: "Txt_Name"
                rise.widget: "Txt_Value"
            }
        }
    }
}
