import QtQuick

// A raised cell or row that is tapped as a whole. It is gilded while its toggle is on.
View {
    id: root
    // The name of its Button or Toggle.
    property string control: "toggle"
    property int radius: Theme.radius
    readonly property bool selected: tap.node.on
    readonly property bool interactable: tap.node.interactable

    Face { selected: root.selected; radius: root.radius }
    TapArea { id: tap; z: 1; widget: root.control; radius: root.radius }
}
