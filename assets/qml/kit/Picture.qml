import QtQuick

// An Image widget's picture, or a fixed one, named by its path under assets/art.
View {
    id: root
    property string sprite: bound ? node.sprite : ""
    property alias fillMode: image.fillMode
    property alias mirror: image.mirror

    implicitWidth: 64
    implicitHeight: 64

    Image {
        id: image
        // In steps, so that pictures of about one size share one rendering.
        readonly property int side: 32 * Math.ceil(Math.max(root.width, root.height) * Theme.pixelsPerUnit / 32)
        anchors.fill: parent
        source: side > 0 ? Theme.art(root.sprite) : ""
        sourceSize.width: side
        fillMode: Image.PreserveAspectFit
    }
}
