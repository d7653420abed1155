import QtQuick
import QtQuick.Templates as T

// The thin bar that shows a list has more to it. It stands in the margin beside its parent.
T.ScrollBar {
    x: parent.width + 2
    z: 1
    height: parent.height
    implicitWidth: 4
    visible: size < 0.999
    minimumSize: 0.06
    interactive: false
    contentItem: Rectangle { radius: 2; color: Theme.faded(Theme.quiet, 0.45) }
}
