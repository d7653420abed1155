// A list of StrenthAttrItem rows.
RowStack {
    id: root
    property int rowHeight: Theme.touch

    spacing: 0
    delegate: AttrRow { implicitHeight: root.rowHeight }
}
