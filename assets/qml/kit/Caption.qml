// Quiet text that says what a value is.
Label {
    color: Theme.quiet
}
