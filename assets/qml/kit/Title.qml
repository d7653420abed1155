Label {
    color: Theme.gold
    size: Theme.titleSize
    serif: true
    bold: true
}
