import QtQuick

// A main page: a column between the two bars that hides, and shields from taps, what lies below.
Stack {
    anchors { fill: parent; topMargin: Theme.topBarHeight; bottomMargin: Theme.bottomBarHeight }
    padding: Theme.margin - 2
    background: Rectangle {
        anchors.fill: parent
        color: Theme.ground
        Shield {}
    }
}
