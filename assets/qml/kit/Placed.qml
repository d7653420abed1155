// A node that the game moves itself: its centre, size, scale, turn and alpha come from its Placement.
View {
    width: node.size.width || implicitWidth
    height: node.size.height || implicitHeight
    x: parent ? (parent.width - width) / 2 + node.position.x : 0
    y: parent ? (parent.height - height) / 2 + node.position.y : 0
    scale: node.scale
    rotation: node.rotation
    opacity: node.alpha
}
