import QtQuick.Layouts

// Buttons side by side.
RowLayout {
    Layout.fillHeight: false
    spacing: Theme.margin
}
