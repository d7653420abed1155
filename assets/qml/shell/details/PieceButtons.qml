import QtQuick
import QtQuick.Layouts
import "../../kit"

// What can be done with a piece of equipment, an exclusive item or a pet.
ButtonRow {
    id: root
    property string equipText: "穿戴"

    SecondaryButton { widget: "btn_Lock"; text: "锁定" }
    SecondaryButton { widget: "btn_Unlock"; text: "解锁" }
    SecondaryButton { widget: "btn_Recovery"; text: "回收" }
    SecondaryButton { widget: "btn_Restore"; text: "重生" }
    PrimaryButton { widget: "btn_Equip"; text: root.equipText }
}
