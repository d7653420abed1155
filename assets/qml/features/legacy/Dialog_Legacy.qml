import QtQuick
import QtQuick.Layouts
import "../../kit"

Dialog {
    // An offer's price, with its button while the player can pay.
    component Offer: RowLayout {
        property alias fee: price.widget
        property string currency

        Layout.preferredHeight: Theme.mainButton
        Layout.fillHeight: false

        ColumnLayout {
            spacing: 0
            Caption { text: parent.parent.currency + "（需要 / 拥有）"; size: Theme.smallSize }
            Label { id: price; size: Theme.largeSize; Layout.fillWidth: true }
        }
    }

    title: "传世装备"

    TabBar { widget: "toggles" }
    RowStack {
        widget: "items"
        columns: 4
        spacing: 6
        delegate: View {
            implicitHeight: 84

            ItemCell {
                anchors.fill: parent
                quality: topLeft ? 5 : 1
                selected: tap.node.on
                name: parent.node.child("Txt_Name").text
                topLeft: parent.node.child("Txt_Layer").text
                bottomRight: parent.node.child("Txt_Level").text
            }
            TapArea { id: tap; widget: "toggle" }
        }
    }
    Heading { widget: "Txt_Title"; Layout.topMargin: 4 }
    Panel {
        Label { text: "阶数属性"; color: Theme.paleGold; bold: true }
        RowStack {
            widget: "TxtPowerList"
            columns: 3
            delegate: Label { text: node.text; color: Theme.frost }
        }
        AttrList { widget: "LayerAttrList"; rowHeight: 38 }
        Offer {
            fee: "Txt_Fee2"
            currency: "祝福值"
            SecondaryButton { widget: "Btn_Layer_Up"; text: "祝福升阶"; fixedWidth: 170 }
        }
    }
    Panel {
        Label { text: "等级属性"; color: Theme.paleGold; bold: true }
        AttrList { widget: "LevelAttrList"; rowHeight: 38 }
        Offer {
            fee: "Txt_Fee"
            currency: "传世精华"
            PrimaryButton { widget: "Btn_Ok"; text: "升级"; fixedWidth: 170 }
        }
    }
}
