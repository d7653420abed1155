import QtQuick
import "../kit"
import "crafting"
import "exclusives"
import "gems"
import "pieces"
import "slots"

Page {
    TabBar { widget: "Nav_Top" }
    TabBar { widget: "Nav_Slot" }
    TabBar { widget: "Nav_Equip" }
    TabBar { widget: "Nav_Exclusive" }

    SubView { widget: "Panel_Strengthen"; Panel_Strengthen {} }
    SubView { widget: "Panel_Refine"; Panel_Refine {} }
    SubView { widget: "Panel_Reform"; Panel_Reform {} }
    SubView { widget: "Panel_Stone"; Panel_Stone {} }

    SubView { widget: "Panel_Refresh"; Panel_Refresh {} }
    SubView { widget: "Panel_Hone"; Panel_Hone {} }
    SubView { widget: "Panel_Grade"; Panel_Grade {} }
    SubView { widget: "Panel_Grade_Golden"; Panel_Grade {} }
    SubView { widget: "Panel_Grade_Dark"; Panel_Grade {} }
    SubView { widget: "Panel_Grade_Hundun"; Panel_Grade {} }
    SubView { widget: "Panel_Grade_Specail"; Panel_Grade {} }

    SubView { widget: "Panel_Devour"; Panel_Devour {} }
    SubView { widget: "Panel_Devour_Golden"; Panel_Devour {} }
    SubView { widget: "Panel_Devour_Dark"; Panel_Devour {} }
    SubView { widget: "Panel_Exclusive_Up"; Panel_Exclusive_Up {} }
    SubView { widget: "Panel_Exclusive_Up_Golden"; Panel_Exclusive_Up {} }
    SubView { widget: "Panel_Exchange"; Panel_Exchange {} }

    SubView { widget: "Panel_Compound"; Panel_Compound {} }
}
