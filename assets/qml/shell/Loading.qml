import QtQuick
import QtQuick.Layouts
import "../kit"

View {
    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: Theme.ground; Shield {} }
    ColumnLayout {
        anchors.centerIn: parent
        width: 400
        spacing: 20

        Picture {
            sprite: "UI/Player/Fashion1"
            implicitWidth: 220
            implicitHeight: 220
            Layout.alignment: Qt.AlignHCenter
        }
        Title { text: "Idle Tower"; size: 44; align: Text.AlignHCenter }
        Bar { widget: "Progress"; color: Theme.gold; track: Theme.line; implicitHeight: 10 }
        Caption { widget: "Txt_Status"; align: Text.AlignHCenter }
        Label { widget: "Txt_Wait"; wrap: true; align: Text.AlignHCenter }
        Label { widget: "Txt_Error"; color: Theme.ember; wrap: true; align: Text.AlignHCenter }
    }
}
