import QtQuick
import QtQuick.Layouts
import "../../../kit"

Chooser {
    tall: true
    facts: Field { widget: "Txt_Time"; caption: "剩余时间"; color: Theme.paleGold }

    TabBar { widget: "tabs"; visible: count > 1 }
    Caption { widget: "Txt_Desc"; wrap: true; size: Theme.smallSize }
    ChoiceList { widget: "items"; followsEnd: true; emptyText: "转生后开启" }
}
