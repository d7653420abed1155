pragma Singleton
import QtQuick

// Every colour and size of the game's look.
QtObject {
    readonly property color ground: "#0f1219"
    readonly property color bar: "#171b26"
    readonly property color panel: "#1a1e29"
    readonly property color well: "#12151d"
    readonly property color track: "#262c3b"
    readonly property color line: "#323a4d"
    readonly property color shade: "#b8000000"
    readonly property color pressShade: "#38000000"
    readonly property color night: "#000000"
    readonly property color text: "#e9e2d0"
    readonly property color quiet: "#98a0b3"
    readonly property color dim: "#6b7386"
    readonly property color gold: "#e0b457"
    readonly property color paleGold: "#f2d488"
    readonly property color highlight: "#fff6dc"
    readonly property color jade: "#4fb286"
    readonly property color ember: "#f5a05c"
    readonly property color blood: "#d9483b"
    readonly property color frost: "#76b0ff"
    readonly property color ink: "#1d1606"
    readonly property color meadow: "#1f2c2e"

    // The faces of buttons: top, bottom and edge.
    readonly property var plainFace: ["#2d3345", "#232837", "#3b445a"]
    readonly property var selectedFace: ["#3b3425", "#2a251b", "#e0b457"]
    readonly property var primaryFace: ["#e8c269", "#b98d33", "#f2d488"]

    // As platform/Markup.cpp draws the colour tags of the qualities.
    readonly property var qualityColors: ["#cccccc", "#cbffc2", "#76b0ff", "#ee66ee", "#ff8a33",
                                          "#ff5a52", "#ffd700", "#c99c5a", "#ff80c0"]

    // The ground and the accent of each dungeon mode, by the name of its emblem.
    readonly property var modeColors: ({
        EquipCopy: ["#2e2a22", "#e0b457"], Phantom: ["#262240", "#a99cff"], BossFamily: ["#381f20", "#f0705f"],
        AnDian: ["#1a1c2c", "#7f92e8"], Defend: ["#3d3220", "#f0b96b"], HeroPhantom: ["#1f303c", "#8fd3f0"],
        Mine: ["#2b2a2c", "#d1b08a"], Infinite: ["#163434", "#5fd6c4"], Legacy: ["#38271b", "#f5a05c"],
        Pill: ["#1f3422", "#8fd07a"], Babel: ["#222d42", "#76b0ff"], Myth: ["#382238", "#f09ad0"],
        World: ["#2f3119", "#d3d667"]
    })

    readonly property string sans: "Noto Sans CJK SC"
    readonly property string serif: "Noto Serif CJK SC"
    readonly property int titleSize: 21
    readonly property int largeSize: 18
    readonly property int rowSize: 17
    readonly property int bodySize: 16
    readonly property int denseSize: 15
    readonly property int smallSize: 14
    readonly property int tinySize: 12

    readonly property int canvasWidth: 540
    readonly property int canvasHeight: 1080
    readonly property int widestCanvas: 640
    readonly property int topBarHeight: 84
    readonly property int bottomBarHeight: 76
    readonly property int margin: 12
    readonly property int gap: 8
    readonly property int radius: 7
    readonly property int touch: 44
    readonly property int mainButton: 56
    readonly property int cell: 80

    property Item canvas
    property real pixelsPerUnit: 1

    function quality(level: int): color {
        return qualityColors[Math.max(1, Math.min(level, qualityColors.length)) - 1]
    }
    function modeGround(emblem: string): color { return modeColors[emblem.split("/").pop()]?.[0] ?? panel }
    function modeAccent(emblem: string): color { return modeColors[emblem.split("/").pop()]?.[1] ?? gold }
    function faded(base: color, alpha: real): color { return Qt.rgba(base.r, base.g, base.b, alpha) }
    function art(sprite: string): url { return sprite ? Qt.resolvedUrl("../../art/" + sprite + ".svg") : "" }
}
