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

            RowLayout {
                anchors.fill: parent

                Caption { text: "符文"; size: 17; Layout.fillWidth: true; Layout.preferredWidth: 30 }
                Label { widget: "Txt_Name"; size: 17; align: Text.AlignHCenter; Layout.preferredWidth: 40 }
                Label { widget: "Txt_Value"; size: 17; align: Text.AlignRight; color: Theme.jade; Layout.preferredWidth: 30 }
            }
        }
    }
}
