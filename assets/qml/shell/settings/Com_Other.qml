import QtQuick
import QtQuick.Layouts
import "../../kit"

Stack {
    // Takes a button's place while it cools down.
    component CoolDown: Panel {
        id: plate
        property string caption

        implicitWidth: 72
        implicitHeight: Theme.mainButton
        color: Theme.well

        Caption { text: plate.caption + " " + plate.node.text; align: Text.AlignHCenter }
    }

    Scroller {
        SettingGroup {
            title: "战斗显示"

            CheckBox { widget: "tog_Player"; text: "显示己方的特效" }
            CheckBox { widget: "tog_Monster_Skill"; text: "显示怪物的技能" }
            CheckBox { widget: "tog_Monster_Damage"; text: "显示怪物的伤害数字" }
            SettingLine { caption: "日志只记此品质及以上的掉落"; DropDown { widget: "dp_InfoColor" } }
        }
        SettingGroup {
            widget: "Cloud"
            title: "云存档"

            Stack {
                widget: "Tf_Login"

                Input { widget: "If_Account"; placeholder: "帐号（6-10 个字符）" }
                Input { widget: "If_Pwd"; placeholder: "密码（6-10 个字符）" }
                PrimaryButton { widget: "btn_Change"; text: "绑定" }
            }
            Stack {
                widget: "Bound"

                Caption { widget: "txt_Memo"; wrap: true; size: Theme.smallSize }
                Label { widget: "Txt_Save_Auto" }
                ButtonRow {
                    SecondaryButton { widget: "btn_Load"; text: "读取存档" }
                    CoolDown { widget: "Txt_Load"; caption: "读档冷却" }
                    PrimaryButton { widget: "btn_Save"; text: "保存" }
                    CoolDown { widget: "Txt_Save"; caption: "保存冷却" }
                }
                Caption {
                    text: "读档会覆盖本机的进度，成功后游戏自动关闭。"
                    wrap: true
                    size: Theme.smallSize
                }
            }
            Label {
                widget: "txt_Info"
                visible: text !== ""
                wrap: true
                color: Theme.ember
                align: Text.AlignHCenter
            }
        }
    }
    RowLayout {
        Caption { widget: "Txt_FileId"; size: Theme.smallSize }
        Caption { widget: "Txt_DeviceId"; size: Theme.smallSize; align: Text.AlignRight }
    }
}
