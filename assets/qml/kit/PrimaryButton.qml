// The one main button of a screen.
SecondaryButton {
    colors: Theme.primaryFace
    color: Theme.ink
    bold: true
}
