import QtQuick
import QtQuick.Layouts

// A framed list of StrenthAttrItem rows under the captions of its three columns.
Panel {
    id: root
    property alias rows: list.widget
    property alias rowHeight: list.rowHeight
    property string caption: "属性"

    spacing: 2

    RowLayout {
        Caption { text: root.caption; size: Theme.smallSize; color: Theme.gold; Layout.fillWidth: true; Layout.preferredWidth: 30 }
        Caption { text: "当前"; size: Theme.smallSize; align: Text.AlignHCenter; Layout.preferredWidth: 40 }
        Caption { text: "下一级"; size: Theme.smallSize; align: Text.AlignRight; Layout.preferredWidth: 30 }
    }
    AttrList { id: list; rowHeight: 38 }
}
