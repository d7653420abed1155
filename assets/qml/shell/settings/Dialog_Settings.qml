import QtQuick
import QtQuick.Layouts
import "../../kit"

Dialog {
    title: "设置"
    hanging: true

    RowLayout {
        spacing: 6

        ActionButton { widget: "tog_Recovery"; text: "自动回收" }
        ActionButton { widget: "tog_Base"; text: "基础" }
        ActionButton { widget: "tog_Other"; text: "其他" }
    }
    SubView { widget: "com_Recovery"; Com_Recovery {} }
    SubView { widget: "com_Settings"; Com_Settings {} }
    SubView { widget: "com_Other"; Com_Other {} }
}
