import QtQuick
import "../../kit"

Stack {
    Note { text: "用未锁定、未培养的橙色专属兑换，最早获得的先被换走" }
    RowList { widget: "list"; emptyText: "暂无可兑换的物品"; delegate: CraftRow { action: "兑换" } }
}
