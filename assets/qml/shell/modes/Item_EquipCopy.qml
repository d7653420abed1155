import QtQuick
import QtQuick.Layouts
import "../../kit"
import "../../features/dungeons"

View {
    id: root
    property bool wide: false

    ModePlate {
        id: plate
        anchors.fill: parent
        emblemSize: root.wide ? height - 2 * Theme.gap : 80

        Title { widget: "Txt_Name"; color: plate.accent; Layout.fillWidth: true }
        Caption {
            widget: "Txt_Summary"
            size: root.wide ? Theme.bodySize : Theme.tinySize + 1
            Layout.fillWidth: true
        }
        Label {
            widget: "Txt_Progress"
            size: root.wide ? Theme.bodySize : Theme.smallSize
            Layout.fillWidth: true
        }
    }
    Title {
        anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
        visible: root.wide
        text: "›"
        size: 32
        color: plate.accent
    }
    TapArea { widget: "button"; radius: Theme.radius + 2 }
}
