import IdleTower

// The base of everything that draws a node. `widget` names it below the enclosing view's node,
// `node` gives its state, and the item hides with it. Without `widget` it is a plain item.
NodeItem {
    readonly property bool bound: widget !== "" || source !== null

    visible: widget === "" || (widget.includes("/") ? node.shown : node.active)
}
