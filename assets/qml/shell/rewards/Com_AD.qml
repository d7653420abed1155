import QtQuick
import QtQuick.Layouts
import "../../kit"

Dialog {
    component Claim: Panel {
        id: claim
        property string icon
        property string title
        property string note
        property string button
        property string counter

        RowLayout {
            spacing: Theme.margin

            Icon { sprite: "UI/Menu/" + claim.icon; side: Theme.cell; quality: 7 }
            ColumnLayout {
                spacing: 2

                Title { text: claim.title; size: Theme.largeSize }
                Caption { text: claim.note; size: Theme.smallSize; Layout.fillWidth: true }
                Label {
                    widget: claim.counter
                    text: "今日额度 " + node.text
                    size: Theme.smallSize
                    color: Theme.jade
                }
            }
            ButtonBay {
                text: "领取"
                implicitWidth: 96
                Layout.fillWidth: false
                SecondaryButton { widget: claim.button; text: "领取"; selected: true }
            }
        }
    }

    title: "每日福利"

    Caption { text: "每种奖励每天可领 3 次，每次占用 2 点额度"; align: Text.AlignHCenter }
    Claim {
        icon: "Gold"; title: "经验金币"; note: "一大笔挂机收益，附赠破境丹"
        button: "Btn_Read1"; counter: "txt_Reward_Gold_Count"
    }
    Claim {
        icon: "BossTicket"; title: "首领战帖"; note: "用于挑战首领之家"
        button: "Btn_Read2"; counter: "txt_Reward_Exp_Count"
    }
    Claim {
        icon: "CopyTicket"; title: "副本令"; note: "使用后增加装备副本的次数"
        button: "Btn_Read3"; counter: "txt_Reward_Copy_Ticket_Count"
    }
    Claim {
        icon: "Stone"; title: "精炼石"; note: "通关的地图越多，给得越多"
        button: "Btn_Read4"; counter: "txt_Reward_Stone_Count"
    }
    Panel { widget: "tran_FakeAD"; CostLine { widget: "txt_FakeAD" } }
    RowLayout {
        Caption { widget: "txt_Error_Count"; size: Theme.tinySize }
        Caption { widget: "txt_Time"; size: Theme.tinySize; align: Text.AlignRight }
    }
}
