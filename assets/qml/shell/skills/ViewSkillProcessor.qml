import QtQuick
import QtQuick.Layouts
import "../../kit"

Page {
    TabBar { widget: "Toggle_Plan_List" }
    Panel {
        padding: Theme.gap

        RowLayout {
            Title { text: "上阵技能"; size: Theme.largeSize }
            Caption { text: "点下方技能上阵，点槽位卸下"; size: Theme.smallSize; align: Text.AlignRight }
        }
        RowStack {
            widget: "tran_EquipSkills"
            columns: Math.max(1, count > 8 ? Math.ceil(count / 2) : count)
            spacing: 6
            delegate: Com_Skill {}
        }
    }
    TabBar { widget: "Toggle_Role_List" }
    RowList {
        widget: "sr_AllSkill"
        emptyText: "还没有学会这一职业的技能<br>在背包中使用技能书即可学习"
        emptySprite: "UI/Skill/Scroll"
        delegate: Item_Skill {}
    }
}
