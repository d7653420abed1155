import QtQuick
import QtQuick.Layouts
import "../../kit"

Stack {
    GridLayout {
        columns: 6
        rowSpacing: 6
        columnSpacing: 6

        ActionButton { widget: "Btn_Attr"; text: "属性" }
        ActionButton { widget: "Btn_Achievement"; text: "成就" }
        ActionButton { widget: "btn_SoulRing"; text: "魂环" }
        ActionButton { widget: "btn_Wing"; text: "翅膀" }
        ActionButton { widget: "btn_Exclusive"; text: "专属" }
        ActionButton { widget: "btn_Fashion"; text: "时装" }
        ActionButton { widget: "btn_Card"; text: "图鉴" }
        ActionButton { widget: "btn_Artifact"; text: "法宝" }
        ActionButton { widget: "btn_Ring"; text: "特戒" }
        ActionButton { widget: "btn_Pet"; text: "宠物" }
        ActionButton { widget: "btn_Halidom"; text: "遗物" }
        ActionButton { widget: "Btn_Cycle"; text: "轮回" }
        ActionButton { widget: "btn_Pill"; text: "修炼" }
        ActionButton { widget: "btn_Talent"; text: "天赋" }
        ActionButton { widget: "btn_Relic"; text: "神器" }
        ActionButton { widget: "btn_Equip_Golden"; text: "金装" }
        ActionButton { widget: "btn_Equip_Dark_Gold"; text: "暗金" }
        ActionButton { widget: "btn_Equip_Hundun"; text: "混沌" }
    }
}
