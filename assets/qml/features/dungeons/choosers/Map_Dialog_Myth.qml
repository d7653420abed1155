import QtQuick
import QtQuick.Layouts
import "../../../kit"

Chooser {
    facts: Caption { text: "通关后开启下一处，每周重置"; size: Theme.smallSize }

    ChoiceList { widget: "items"; followsEnd: true }
}
