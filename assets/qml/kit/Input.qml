import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// An InputField.
View {
    id: root
    property string placeholder
    property alias maximumLength: field.maximumLength
    property alias align: field.horizontalAlignment

    Layout.fillWidth: true
    implicitWidth: 120
    implicitHeight: Theme.touch

    T.TextField {
        id: field
        anchors.fill: parent
        leftPadding: 10
        rightPadding: 10
        enabled: root.node.interactable
        text: root.node.plainText
        color: Theme.text
        selectionColor: Theme.gold
        selectedTextColor: Theme.ink
        selectByMouse: true
        font { family: Theme.sans; pixelSize: Theme.bodySize }
        verticalAlignment: TextInput.AlignVCenter
        echoMode: root.node.secret ? TextInput.Password : TextInput.Normal
        inputMethodHints: root.node.digitsOnly ? Qt.ImhDigitsOnly : Qt.ImhNone
        // Full-width digits too, as Chinese input methods type them; the widget turns them plain.
        validator: RegularExpressionValidator { regularExpression: root.node.digitsOnly ? /[0-9０-９]*/ : /.*/ }
        // Typing replaces a number rather than lengthening its 0. Later, as the press places the cursor.
        onActiveFocusChanged: if (activeFocus && root.node.digitsOnly) Qt.callLater(selectAll)
        onTextEdited: root.node.type(text)
        onEditingFinished: root.node.finishEditing()
        background: Rectangle {
            radius: Theme.radius
            color: Theme.well
            border.color: field.activeFocus ? Theme.gold : Theme.line
        }

        PlainText {
            anchors { fill: parent; leftMargin: 10; rightMargin: 10 }
            visible: field.length === 0 && field.preeditText === ""
            text: root.placeholder
            color: Theme.dim
            fontSizeMode: Text.HorizontalFit
            horizontalAlignment: field.horizontalAlignment
        }
    }
}
