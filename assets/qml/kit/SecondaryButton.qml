// A large button that stands beside the primary one.
ActionButton {
    implicitHeight: Theme.mainButton
}
