import QtQuick

// A framed list of StrenthAttrItem rows under the captions of its three columns.
Panel {
    id: root
    property alias rows: list.widget
    property alias rowHeight: list.rowHeight
    property string caption: "属性"

    padding: Theme.margin - 2
    spacing: 6

    AttrColumns {
        size: Theme.smallSize
        name { text: root.caption; color: Theme.gold }
        value { text: "当前"; color: Theme.quiet }
        rise { text: "下一级"; color: Theme.quiet }
    }
    AttrList { id: list; rowHeight: 38 }
}
