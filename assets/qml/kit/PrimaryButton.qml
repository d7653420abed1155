// The one main button of a screen.
SecondaryButton {
    primary: true
}
