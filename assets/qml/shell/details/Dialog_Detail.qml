import QtQuick
import QtQuick.Layouts
import "../../kit"
import "../common"

Dialog {
    titleWidget: "Txt_Title"
    frameWidth: 492
    spacing: Theme.margin

    Panel {
        Item {
            Layout.fillWidth: true
            implicitHeight: Math.max(box.height, memo.implicitHeight + Theme.gap + need.height)

            ItemBox { id: box; widget: "Box" }
            Label { id: memo; widget: "Txt_Memo"; wrap: true; x: box.width + 16; width: parent.width - x }
            Label {
                id: need
                widget: "Txt_NeedLevel"
                size: Theme.smallSize
                x: memo.x
                anchors.bottom: parent.bottom
            }
        }
    }
    RowLayout {
        SecondaryButton { widget: "Btn_Lose"; text: "丢弃" }
        SecondaryButton { widget: "Btn_Recovery"; text: "回收" }
        SecondaryButton { widget: "Btn_Recovery_All"; text: "全部回收" }
        SecondaryButton { widget: "Btn_Use_Batch"; text: "批量使用" }
        SecondaryButton { widget: "Btn_UseAll"; text: "全部使用" }
        PrimaryButton { widget: "Btn_Use"; text: "使用" }
        PrimaryButton { widget: "Btn_Learn"; text: "学习" }
    }
    Panel {
        id: count
        widget: "tf_Count"

        RowLayout {
            Caption { widget: "Txt_Action" }
            Input { widget: "if_Count"; placeholder: count.node.child("Placeholder").text; maximumLength: 9 }
            ActionButton { widget: "Btn_Cancle"; text: "取消"; fixedWidth: 72 }
            ActionButton { widget: "Btn_Confirm"; text: "确定"; selected: true; fixedWidth: 72 }
        }
    }
}
