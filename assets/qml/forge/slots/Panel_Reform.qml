import QtQuick
import QtQuick.Layouts
import "../../kit"
import "../common"

SlotPanel {
    CostLine { widget: "Reform_Txt_Fee" }
    CostLine { widget: "Reform_Txt_Fee1"; visible: !cap.node.active }
    Caption { id: cap; widget: "AtCap"; text: "强化超过30万级后，每1000级可改造一次"; align: Text.AlignHCenter }
    LastingButton { button: "Btn_Reform"; text: "改造"; Layout.topMargin: Theme.gap }
}
