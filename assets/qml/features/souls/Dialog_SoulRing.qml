import QtQuick
import QtQuick.Layouts
import "../../kit"

Dialog {
    title: "魂环"
    tall: true

    RowLayout {
        ActionButton { widget: "toggle_Ring"; text: "魂环" }
        ActionButton { widget: "toggle_Bone"; text: "魂骨" }
    }
    SubView { widget: "panel_SoulRing"; Panel_SoulRing {} }
    SubView { widget: "panel_SoulBone"; Panel_SoulBone {} }
}
