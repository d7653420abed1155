import QtQuick
import "../../kit"

// What stands over a PlayerUI's head, kept inside the field: its name, bars and floating texts.
View {
    id: root
    property size fieldSize
    readonly property real roomAbove: (fieldSize.height - height) / 2 + node.position.y
    readonly property real roomLeft: fieldSize.width / 2 + node.position.x
    readonly property int camp: node.child("tran_Info/Camp").value
    readonly property bool hostile: camp === 1 || camp === 4
    // Numbers on every bar would bury a crowd: only the hero and its target show theirs.
    readonly property bool numbered: camp === 0 || node.child("tran_Attack").scale > 0

    // The x at which something that wide is centred over the unit, as far as the field allows.
    function centred(span: real): real {
        const left = Math.max(2, Math.min(roomLeft - span / 2, fieldSize.width - span - 2))
        return Math.round(left - roomLeft + width / 2)
    }

    component Outlined: PlainText {
        style: Text.Outline
        styleColor: Theme.ground
        font.pixelSize: Theme.tinySize
    }
    component Gauge: View {
        property alias color: bar.color
        property alias labelled: bar.labelled
        readonly property alias fraction: bar.fraction

        Bar { id: bar; widget: "img_Progress"; anchors.fill: parent; radius: 3; track: Theme.ground; text: "" }
    }

    View {
        id: info
        widget: "tran_Info"
        readonly property real giantRise: (root.node.child("image_Background").size.height - root.height) / 2
        readonly property var numbers: (shield.visible ? shield : health).node.child("tmp_Progress")
        visible: node.active && (root.camp === 0 || health.fraction > 0)
        y: Math.max(-giantRise, name.height + health.height - root.roomAbove)

        // A name of several parts takes two lines, so that it keeps clear of its neighbours'.
        Outlined {
            id: name
            x: root.centred(width)
            y: health.y - height - 2
            height: 13 * lineCount
            text: info.node.child("tmp_Info_Name").text.replace(/·|(?=\()/, "<br>")
            lineHeight: 13
            lineHeightMode: Text.FixedHeight
            horizontalAlignment: Text.AlignHCenter
        }
        Gauge {
            id: health
            widget: "hp_Progress"
            x: root.centred(width)
            y: 5 - height
            // A boss's numbers run long: the bar grows to hold them rather than spill over, and no
            // more, since the hero and its target often stand side by side.
            width: root.numbered ? Math.max(68, figures.implicitWidth + 6) : 58
            height: root.numbered ? 13 : 6
            labelled: root.numbered
            color: root.hostile ? Theme.blood : Theme.jade
        }
        Gauge {
            id: shield
            widget: "sp_Progress"
            x: health.x
            y: 5
            width: health.width
            height: 5
            color: Theme.frost
        }
        PlainText {
            id: figures
            x: Math.round(health.x + (health.width - width) / 2)
            y: -11
            font { pixelSize: Theme.tinySize; letterSpacing: -0.3 }
            visible: root.numbered
            text: visible ? info.numbers?.text ?? "" : ""
        }
    }
    View {
        id: barrage
        widget: "tran_Barrage"
        // Texts rise from above the name plate, which is raised over a giant, so that a unit under
        // constant fire still shows its name.
        y: Math.max(root.height / 2 + node.position.y - 54 + Math.min(0, info.y + name.y + 4),
                    48 - root.roomAbove)

        Repeater {
            model: barrage.node.rows

            // A newer text pushes the older ones up, so that a flurry stays readable.
            Outlined {
                required property var row
                required property int index
                readonly property int age: barrage.node.rows.count - 1 - index

                visible: age < 5 && root.roomAbove + barrage.y + y > -height / 2
                x: root.centred(width * 1.3) + Math.round(width * 0.15)
                y: Math.round((row?.position.y ?? 0) - height / 2 - 15 * age)
                text: row?.text ?? ""
                color: row?.color || Theme.text
                scale: row?.scale ?? 1
                opacity: row?.alpha ?? 0
                font { pixelSize: Theme.bodySize; bold: true }
            }
        }
    }
}
