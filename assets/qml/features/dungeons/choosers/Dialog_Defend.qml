import QtQuick
import QtQuick.Layouts
import "../../../kit"

Chooser {
    facts: Caption { text: "每十波可选一项加成，城破则败"; size: Theme.smallSize }

    ChoiceList { widget: "ItemList" }
}
