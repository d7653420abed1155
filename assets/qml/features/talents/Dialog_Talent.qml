import QtQuick
import QtQuick.Layouts
import "../../kit"
import "../../shell/common"

Dialog {
    title: "天赋"

    Panel {
        Title { widget: "Txt_Total"; align: Text.AlignHCenter }
        RowLayout {
            Caption { text: "天赋经验"; size: Theme.smallSize }
            ProgressBar { widget: "ExpProgress" }
        }
        RowLayout {
            Label { widget: "Txt_Enable"; color: Theme.jade }
            Caption { widget: "Txt_Used"; align: Text.AlignRight }
        }
    }
    TabBar { widget: "tgLevelList" }
    RowGrid { widget: "ItemList"; columns: 2; rowHeight: 104; implicitHeight: 440; delegate: Item_Talent {} }
    RowLayout {
        Caption { text: "使用天赋书可获得天赋经验"; Layout.fillWidth: true }
        ActionButton { widget: "Btn_Reset"; text: "重置天赋"; fixedWidth: 130 }
    }
}
