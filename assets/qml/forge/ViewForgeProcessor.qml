import QtQuick
import "../kit"
import "slots"

Page {
    ActionButton { widget: "toggle_Strengthen"; text: "强化" }
    SubView { widget: "Panel_Strengthen"; Panel_Strengthen {} }
}
