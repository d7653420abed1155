import QtQuick
import QtQuick.Layouts
import "../../kit"
import "../../shell/battle"

Dialog {
    title: "矿场"
    tall: true
    outsideWidget: "Btn_Full"

    Panel {
        color: Theme.modeGround("Mine")
        edge: Theme.faded(Theme.modeAccent("Mine"), 0.5)

        RowLayout {
            spacing: 20

            Picture { widget: "Miner/img_Effect"; implicitWidth: 150; implicitHeight: 150 }
            ColumnLayout {
                Field {
                    widget: "Txt_Level1"
                    caption: "挖矿等级"
                    color: Theme.paleGold
                    size: Theme.largeSize
                }
                Field {
                    widget: "Txt_LEvel2"
                    caption: "深掘等级"
                    color: Theme.paleGold
                    size: Theme.largeSize
                }
                Divider {}
                Caption {
                    text: "矿工日夜不停，离线也在开采。矿石无需使用，持有即可提升属性。"
                    size: Theme.smallSize
                    wrap: true
                }
            }
        }
    }
    BattleLog { widget: "sr_BattleMsg"; emptyText: "还没有挖到矿石" }
    PrimaryButton { widget: "Btn_Info"; text: "查看矿石" }
}
