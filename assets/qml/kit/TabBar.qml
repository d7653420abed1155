// A Tabs widget: its tabs side by side, in several lines when there are more than `perLine`.
RowStack {
    property int perLine: 7

    columns: Math.max(1, Math.min(count, perLine))
    spacing: 6
    delegate: ActionButton {}
}
