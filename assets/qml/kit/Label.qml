import QtQuick
import QtQuick.Layouts

// A widget's text, or a fixed one. One line that shrinks to fit, or several with `wrap`.
View {
    id: root
    property string text: bound ? node.text : ""
    property color color: Theme.text
    property int size: Theme.bodySize
    property bool bold: false
    property bool serif: false
    property bool wrap: false
    property bool outlined: false
    property int align: Text.AlignLeft

    Layout.fillWidth: wrap || align !== Text.AlignLeft
    implicitWidth: wrap ? 0 : Math.ceil(label.implicitWidth)
    implicitHeight: wrap ? label.implicitHeight : Math.ceil(size * 1.45) * Math.max(1, label.lineCount)

    PlainText {
        id: label
        width: root.width
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        color: (root.bound && root.node.color) || root.color
        font.family: root.serif ? Theme.serif : Theme.sans
        font.pixelSize: root.size
        font.bold: root.bold
        style: root.outlined ? Text.Outline : Text.Normal
        styleColor: Theme.night
        horizontalAlignment: root.align
        wrapMode: root.wrap ? Text.Wrap : Text.NoWrap
        fontSizeMode: root.wrap ? Text.FixedSize : Text.HorizontalFit
    }
}
