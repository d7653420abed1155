import QtQuick
import QtQuick.Layouts
import "../../kit"

Dialog {
    id: root
    title: "修炼"
    hanging: true

    TabBar { widget: "tracks" }
    Scroller {
        Panel_Pill { widget: "Panel_Pill"; track: root.node.child("Track").value }
    }
}
