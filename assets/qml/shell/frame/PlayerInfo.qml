import "../../kit"
import "../common"

Dialog {
    title: "角色属性"
    outsideWidget: "TouchIgnore"

    StatSheet { widget: "lines"; valueWidget: "Txt_Attr" }
}
