import QtQuick
import QtQuick.Layouts
import "../../kit"

// A family's plans, and whether they follow the normal plan. Its slots go below.
Dialog {
    titleWidget: "Txt_Title"

    TabBar { widget: "Toggle_Plan_List" }
    CheckBox { widget: "toggle"; text: "跟随背包的方案一起切换" }
}
