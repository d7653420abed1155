import "../../kit"
import "../../shell/common"

Dialog {
    title: "属性"

    Scroller {
        StatSheet { widget: "items"; valueWidget: "Txt_Value"; rowHeight: 34 }
    }
}
