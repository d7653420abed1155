import QtQuick
import QtQuick.Layouts
import "../../kit"

Stack {
    component NumberRule: SettingLine {
        property alias input: field.widget
        Input { id: field; align: Text.AlignHCenter }
    }
    component QualityRule: SettingLine {
        property alias list: dropDown.widget
        DropDown { id: dropDown }
    }
    component KeepSkill: CheckBox { text: "保留带有标记技能的装备" }
    component ExclusiveRules: SettingGroup {
        id: group
        property string prefix
        QualityRule { list: group.prefix + "Recovery"; caption: "回收此品质及以下" }
        QualityRule { list: group.prefix + "Keep"; caption: "带标记技能时，保留此品质及以上" }
    }

    TabBar { widget: "Panel_Toggles" }
    Scroller {
        Stack {
            widget: "Panels/Normal"

            SettingGroup {
                title: "回收：满足任意一条"

                QualityRule { list: "Dp_Equip_Base"; caption: "品质不高于" }
                NumberRule { input: "if_EquipLevel"; caption: "装备等级低于" }
                RowLayout {
                    Label { text: "职业属于"; Layout.preferredWidth: 150 }
                    RowStack { widget: "tran_EquipRoleList"; columns: 3; delegate: CheckBox {} }
                }
            }
            SettingGroup {
                title: "保留：优先于回收"
                note: "品质达标，且带有标记技能或任意一项词条合计达标。"

                QualityRule { list: "dp_Equip_Skill"; caption: "品质不低于" }
                NumberRule { input: "if_Lucky"; caption: "幸运合计达到" }
                NumberRule { input: "if_Gold"; caption: "金币加成合计达到" }
                NumberRule { input: "if_Exp"; caption: "经验加成合计达到" }
                NumberRule { input: "if_DropRate"; caption: "爆率加成合计达到" }
                NumberRule { input: "if_DropQuality"; caption: "品质加成合计达到" }
            }
        }
        Stack {
            widget: "Panels/Red"

            SettingGroup {
                title: "回收"

                CheckBox { widget: "Equip_Red_Recovery"; text: "自动回收红色装备" }
            }
            SettingGroup {
                title: "保留：满足任意一条"

                KeepSkill { widget: "Equip_Red_Keep" }
                NumberRule { input: "if_Red_Gold"; caption: "金币加成词条数达到" }
                NumberRule { input: "if_Red_Exp"; caption: "经验加成词条数达到" }
                NumberRule { input: "if_Red_DropRate"; caption: "爆率加成词条数达到" }
                NumberRule { input: "if_Red_DropQuality"; caption: "品质加成词条数达到" }
            }
        }
        Stack {
            widget: "Panels/HighTier"

            SettingGroup {
                title: "金色装备"

                CheckBox { widget: "Equip_Golden_Recovery"; text: "自动回收" }
                KeepSkill { widget: "Equip_Golden_Keep" }
                NumberRule { input: "if_Golden_Total"; caption: "保留：倍率词条数达到" }
            }
            SettingGroup {
                title: "暗金装备"

                CheckBox { widget: "Equip_Dark_Recovery"; text: "自动回收" }
                KeepSkill { widget: "Equip_Dark_Keep" }
                NumberRule { input: "if_Dark_Total"; caption: "保留：倍率词条数达到" }
            }
            SettingGroup {
                title: "混沌装备"

                QualityRule { list: "dp_Equip_Recovery_Hundun"; caption: "回收此品质及以下" }
                KeepSkill { widget: "tg_Equip_Keep_Hundun" }
                NumberRule { input: "if_Equip_Total_Hundun"; caption: "保留：倍率词条数达到" }
            }
        }
        Stack {
            widget: "Panels/Exclusive"

            ExclusiveRules { title: "普通专属"; prefix: "dp_Exclusive_" }
            ExclusiveRules { title: "金色专属"; prefix: "dp_Exclusive_Golden_" }
            ExclusiveRules { title: "暗金专属"; prefix: "dp_Exclusive_Dark_" }
        }
        Stack {
            widget: "Panels/Other"

            SettingGroup {
                title: "回收"

                NumberRule { input: "ifSpeicalLevel"; caption: "特殊装备：等级低于" }
                QualityRule { list: "dp_Pet"; caption: "宠物：品质不高于" }
            }
            SettingGroup {
                title: "掉落时回收"
                note: "已在背包中的不受影响。"

                NumberRule { input: "if_Halidom"; caption: "遗物：阶数低于" }
                NumberRule { input: "if_RedStone"; caption: "升阶石：品级低于" }
            }
        }
    }
    Note { text: "填 0 或选“无”即不启用；锁定的物品不会被回收" }
    PrimaryButton { widget: "btn_Done"; text: "保存并回收" }
}
