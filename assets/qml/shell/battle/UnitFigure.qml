import QtQuick
import "../../kit"

// The body of a PlayerUI: the target mark, the portrait and the shields.
View {
    id: root
    readonly property bool fallen: node.child("tran_Info/hp_Progress/img_Progress").value <= 0
                                   && !node.child("tran_Info/sp_Progress").active

    Rectangle {
        anchors { fill: parent; margins: 1 }
        visible: !root.fallen && root.node.child("tran_Attack").scale > 0
        radius: 5
        color: Theme.faded(Theme.ember, 0.24)
        border.color: Theme.faded(Theme.ember, 0.7)
    }
    Placed {
        id: portrait
        widget: "image_Background"

        Picture {
            anchors { fill: parent; margins: 3; topMargin: 6; bottomMargin: 0 }
            sprite: portrait.node.sprite
            opacity: root.fallen ? 0.4 : 1
            rotation: root.fallen ? -80 : 0
        }
    }
    PlacedRows { widget: "tran_Shield"; anchors.fill: parent; delegate: EffectPicture {} }
    TapArea { widget: "Btn_Target" }
}
