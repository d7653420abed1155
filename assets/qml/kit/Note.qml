import QtQuick

// A small centred line that explains a rule.
Caption {
    size: Theme.smallSize
    align: Text.AlignHCenter
}
