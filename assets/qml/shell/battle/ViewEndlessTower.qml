import QtQuick
import QtQuick.Layouts
import "../../kit"

Page {
    id: root

    component Storey: Panel {
        property string floor
        readonly property bool current: floor === root.node.child("tmp_CurrentFloor").text

        Layout.fillHeight: true
        edge: current ? Theme.gold : Theme.line

        Picture { sprite: "UI/Player/Player_Monster4"; Layout.fillWidth: true; Layout.fillHeight: true }
        Title { text: "第" + floor + "层"; align: Text.AlignHCenter; color: current ? Theme.gold : Theme.quiet }
    }

    Heading { title: "无尽之塔" }
    Storey { floor: root.node.child("tmp_Floor_2").text }
    Storey { floor: root.node.child("tmp_Floor_1").text }
    Storey { floor: root.node.child("tmp_Floor_0").text }
    Panel {
        Field { widget: "tmp_CurrentFloor"; caption: "当前层数" }
        Field { widget: "tmp_ExpAdd"; caption: "每层经验收益"; color: Theme.jade }
        Field { widget: "tmp_Reward"; caption: "通关奖励" }
        Field { widget: "tmp_Cri"; caption: "额外加成" }
    }
}
