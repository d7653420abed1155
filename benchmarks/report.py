"""Runs every benchmark of a build folder and prints each figure beside its target."""

import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time
from dataclasses import dataclass
from pathlib import Path

LAUNCHES = 7
LAUNCH_TIMEOUT_SECONDS = 60
# The tower on a real X server: how long each renderer is watched, after the picture settles.
TOWER_SECONDS = 60
SETTLING_SECONDS = 5
XVFB_SCREEN = "1280x1024x24"
# The canvas, in units, and where its dialogs' close buttons stand: this far left of its right
# edge, and somewhere down its upper half, as high as the dialog is.
CANVAS_UNITS = (540, 1080)
CLOSE_BUTTON_FROM_RIGHT = 40
CLOSE_BUTTON_HEIGHTS = range(110, 560, 30)
# The renderers, as the game picks one and as each is forced.
BACKEND_VARIABLES = ("QT_QUICK_BACKEND", "QSG_RHI_BACKEND")
RENDERERS = [("the game's own choice", {}),
             ("the software backend, forced", {"QT_QUICK_BACKEND": "software"}),
             ("OpenGL, forced", {"QSG_RHI_BACKEND": "opengl"})]
# A tap counts with its median over this many processes, so that one hiccup misses no target.
SCREEN_RUNS = 3
MILLISECONDS = {"ns": 1e-6, "us": 1e-3, "ms": 1, "s": 1e3}


@dataclass
class Figure:
    name: str
    value: float
    unit: str
    at_most: float | None = None
    at_least: float | None = None

    def is_missed(self):
        return ((self.at_most is not None and self.value > self.at_most)
                or (self.at_least is not None and self.value < self.at_least))

    def cells(self):
        measured = f"{self.value:,.{2 if abs(self.value) < 10 else 0}f} {self.unit}"
        if self.at_most is None and self.at_least is None:
            return self.name, measured, "", ""
        target = f">= {self.at_least:,}" if self.at_most is None else f"<= {self.at_most:,}"
        return self.name, measured, f"{target} {self.unit}", "MISSED" if self.is_missed() else "met"


class Bench:
    """Runs a build's programs off screen, in software, with caches of their own."""

    def __init__(self, build, scratch):
        self.build = build
        self.scratch = scratch
        self.environment = os.environ | {
            "QT_QPA_PLATFORM": "offscreen", "QT_QUICK_BACKEND": "software", "LC_ALL": "C.UTF-8",
            "XDG_CACHE_HOME": str(scratch / "cache"), "XDG_RUNTIME_DIR": str(scratch)}

    def output(self, program, *arguments):
        return subprocess.run([self.build / program, *arguments], env=self.environment, text=True,
                              check=True, stdout=subprocess.PIPE).stdout

    def results(self, program, pattern="."):
        """The results of one process, by benchmark, each with its time as "ms"."""
        print(f"Running {program} {pattern}", file=sys.stderr)
        text = self.output(program, f"--benchmark_filter={pattern}", "--benchmark_format=json")
        results = {}
        for result in json.loads(text)["benchmarks"]:
            if result.get("error_occurred"):
                sys.exit(f"{result['name']}: {result['error_message']}")
            result["ms"] = result["real_time"] * MILLISECONDS[result["time_unit"]]
            results[result["name"].split("/iterations")[0].removesuffix("/real_time")] = result
        return results

    def drawn(self, name):
        """The result of one drawn benchmark, in a process of its own."""
        return self.results("drawn-benchmarks", f"^{name}(/|$)")[name]

    def launch(self, is_ready, program, *arguments):
        """The milliseconds until a program logs a line that is_ready, and its megabytes then."""
        environment = self.environment | {"QT_LOGGING_RULES": "idle.frames.debug=true",
                                          "QT_FORCE_STDERR_LOGGING": "1"}
        start = time.perf_counter()
        with subprocess.Popen([self.build / program, *arguments], env=environment, text=True,
                              stderr=subprocess.PIPE) as process:
            watchdog = threading.Timer(LAUNCH_TIMEOUT_SECONDS, process.kill)
            watchdog.start()
            try:
                if not any(map(is_ready, process.stderr)):
                    sys.exit(f"{program} did not draw what was awaited")
                took = time.perf_counter() - start
                return took * 1e3, resident_mb(process.pid)
            finally:
                watchdog.cancel()
                process.kill()


def shows_battle_page(line):
    # The account of the day away lies over the page.
    return "ViewBattleProcessor" in line and "Dialog_OfflineExp" in line and "Loading" not in line


class XServer:
    """An X server of its own, on a screen that holds the game's window whole."""

    def __enter__(self):
        ready, told = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(told), "-screen", "0", XVFB_SCREEN, "-nolisten", "tcp"],
            pass_fds=[told], stderr=subprocess.DEVNULL)
        os.close(told)
        with os.fdopen(ready) as number:
            self.display = ":" + number.readline().strip()
        if self.display == ":":
            sys.exit("Xvfb did not start")
        return self

    def __exit__(self, *_):
        self.process.terminate()
        self.process.wait()

    def run(self, *command):
        return subprocess.run(command, env=os.environ | {"DISPLAY": self.display}, text=True,
                              check=True, stdout=subprocess.PIPE).stdout


class Frames:
    """Follows a game's log: what the last frame drawn showed, and what it said of its renderer."""

    def __init__(self, stream):
        self.views = ""
        self.renderer = ""
        self.lines = threading.Thread(target=self.follow, args=(stream,), daemon=True)
        self.lines.start()

    def follow(self, stream):
        for line in stream:
            if "idle.frames: drew" in line:
                self.views = line
            elif "renderer:" in line:
                self.renderer = line.split("renderer:", 1)[1].split(",")[0].strip()

    def await_views(self, is_ready, seconds):
        deadline = time.monotonic() + seconds
        while not is_ready(self.views):
            if time.monotonic() > deadline:
                return False
            time.sleep(0.1)
        return True


def processor_seconds(pid):
    # utime and stime, after the command's name, which may hold spaces.
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def resident_mb(pid):
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmRSS:"):
            return int(line.split()[1]) / 2**10
    return 0.0


def close_account_of_day_away(server, pid, frames):
    """Taps the close button of the dialog that a day away opens, as a player does first. The
    pointer stays there, over the window, as a player's often does."""
    window = server.run("xdotool", "search", "--sync", "--onlyvisible", "--pid", str(pid)).split()[0]
    geometry = dict(line.split("=") for line in
                    server.run("xdotool", "getwindowgeometry", "--shell", window).split())
    width, height = int(geometry["WIDTH"]), int(geometry["HEIGHT"])
    scale = min(width / CANVAS_UNITS[0], height / CANVAS_UNITS[1])
    right = (width + CANVAS_UNITS[0] * scale) / 2
    for units in CLOSE_BUTTON_HEIGHTS:
        server.run("xdotool", "mousemove", "--window", window,
                   str(round(right - CLOSE_BUTTON_FROM_RIGHT * scale)), str(round(units * scale)),
                   "click", "1")
        if frames.await_views(lambda views: "Dialog_OfflineExp" not in views, 1):
            return
    sys.exit("the account of the day away did not close")


def watch_tower(bench, server, renderer):
    """The share of one core and the megabytes of the game as it plays the late tower on screen."""
    folder = bench.scratch / "game"
    shutil.rmtree(folder, ignore_errors=True)
    bench.output("day-old-save", folder)
    environment = {name: value for name, value in bench.environment.items()
                   if name not in ("QT_QPA_PLATFORM", *BACKEND_VARIABLES)}
    environment |= renderer | {"DISPLAY": server.display,
                               "QT_LOGGING_RULES": "idle.frames.debug=true",
                               "QT_FORCE_STDERR_LOGGING": "1"}
    with subprocess.Popen([bench.build / "idle-tower", "--data-dir", folder], env=environment,
                          text=True, stderr=subprocess.PIPE) as process:
        frames = Frames(process.stderr)
        try:
            if not frames.await_views(shows_battle_page, LAUNCH_TIMEOUT_SECONDS):
                sys.exit("idle-tower did not draw the battle page on screen")
            close_account_of_day_away(server, process.pid, frames)
            time.sleep(SETTLING_SECONDS)
            start, used = time.perf_counter(), processor_seconds(process.pid)
            time.sleep(TOWER_SECONDS)
            share = (processor_seconds(process.pid) - used) / (time.perf_counter() - start)
            return share * 100, resident_mb(process.pid), frames.renderer
        finally:
            process.kill()
            process.wait()
            frames.lines.join()


def on_screen(bench):
    print(f"Watching the tower on screen, {TOWER_SECONDS} s for each renderer", file=sys.stderr)
    with XServer() as server:
        watched = {title: watch_tower(bench, server, renderer) for title, renderer in RENDERERS}
    chosen, software, opengl = (watched[title] for title, _ in RENDERERS)
    yield Figure(f"The late tower on screen, {RENDERERS[0][0]} ({chosen[2]}): CPU of one core",
                 chosen[0], "%")
    yield Figure("  memory", chosen[1], "MB")
    yield Figure(f"  {RENDERERS[1][0]}: CPU", software[0], "%", at_most=5)
    yield Figure("  memory", software[1], "MB")
    yield Figure(f"  {RENDERERS[2][0]}: CPU", opengl[0], "%")
    yield Figure("  memory", opengl[1], "MB")
    cheaper = min(software[0], opengl[0])
    yield Figure("  the game's own choice against the cheaper", chosen[0] / cheaper, "x", at_most=1.2)


def launch_game(bench):
    folder = bench.scratch / "game"
    shutil.rmtree(folder, ignore_errors=True)
    bench.output("day-old-save", folder)
    return bench.launch(shows_battle_page, "idle-tower", "--data-dir", folder)[0]


def launch_and_memory(bench):
    def launch_empty():
        return bench.launch(lambda line: "drew" in line, "empty-window")

    launch_empty()
    first_ms = launch_game(bench)
    # In turns, so that both meet the same machine.
    runs = [(*launch_empty(), launch_game(bench)) for _ in range(LAUNCHES)]
    empty_ms, empty_mb, game_ms = map(statistics.median, zip(*runs))
    yield Figure("Empty Qt Quick window: launch", empty_ms, "ms")
    yield Figure("Empty Qt Quick window: memory", empty_mb, "MB")
    yield Figure("Launch to the battle page, late save a day old", game_ms, "ms")
    yield Figure("  against the empty window", game_ms / empty_ms, "x", at_most=20)
    yield Figure("  the very first time, with no view compiled", first_ms / empty_ms, "x")

    visited_mb = bench.drawn("VisitEveryScreen")["resident_mb"]
    yield Figure("Memory after visiting every screen", visited_mb, "MB")
    yield Figure("  against the empty window", visited_mb / empty_mb, "x", at_most=4)
    watch = bench.drawn("WatchTheTowerForEightHours")
    yield Figure("Memory after an hour in the tower", watch["first_hour_mb"], "MB")
    yield Figure("  growth in seven more", watch["growth_mb"], "MB", at_most=2)


def screens(bench):
    taps = {}
    for listed in bench.output("drawn-benchmarks", "--benchmark_list_tests").split():
        if not listed.startswith("OpenScreens/"):
            continue
        tour = listed.split("/")[1]
        runs = [bench.drawn(f"OpenScreens/{tour}") for _ in range(SCREEN_RUNS)]
        for step in runs[0]:
            if step.startswith(("tap ", "draw ")):
                taps[f"{tour}: {step}"] = statistics.median(run[step] for run in runs)
    slowest = sorted(taps, key=taps.get, reverse=True)
    yield Figure(f"Opening screens for the first time: slowest of {len(taps)} steps",
                 taps[slowest[0]], "ms", at_most=100)
    for step in slowest[:5]:
        yield Figure(f"  {step}", taps[step], "ms")


def drawing(bench):
    tower = bench.drawn("DrawAFrameOfTheTower")
    yield Figure("A frame of the tower, drawn", tower["ms"], "ms", at_most=8)
    yield Figure("  99th percentile", tower["p99_us"] / 1e3, "ms", at_most=8)
    yield Figure("  under the account of a day away", bench.drawn("DrawAFrameUnderTheDayAway")["ms"],
                 "ms")
    yield Figure("Drawn while minimised", bench.drawn("StayMinimised")["frames"], "frames", at_most=0)
    yield Figure("Full bag: opening again", bench.drawn("OpenBagAgain")["ms"], "ms", at_most=100)
    yield Figure("Full bag: a frame of scrolling", bench.drawn("ScrollBagOneFrame")["ms"], "ms",
                 at_most=16)
    yield Figure("Full bag: a drop arrives", bench.drawn("DropIntoOpenBag")["ms"], "ms")


def game_logic(bench):
    results = bench.results("game-benchmarks")
    for title, name, budget in [
            ("Loading all tables", "LoadAllTables", 50),
            ("Late player: serialise and encrypt", "SerialiseAndEncryptLateGamePlayer", 10),
            ("Late player: save", "SaveLateGamePlayer", None),
            ("Late player: load", "LoadLateGamePlayer", 30),
            ("Late player: SetAttr", "SetAttrOfLateGamePlayer", 2),
            ("Settling a day away: tower", "SettleADayAway/Tower", 100),
            ("Settling a day away: dark hall", "SettleADayAway/DarkHall", 100)]:
        yield Figure(title, results[name]["ms"], "ms", at_most=budget)
    yield Figure("Late player: power", results["PowerOfLateGamePlayer"]["ms"] * 1e3, "us")
    yield Figure("The tower without a display, against life",
                 results["TowerAgainstTheClock"]["speedup"], "x", at_least=1000)
    yield Figure("A frame of logic on a full grid, 99th percentile",
                 results["FrameOfAFullGrid"]["p99_us"] / 1e3, "ms", at_most=1)


def print_table(figures):
    rows = [("Figure", "Measured", "Target", ""), *(figure.cells() for figure in figures)]
    width = max(len(row[0]) for row in rows)
    for name, measured, target, verdict in rows:
        print(f"{name:<{width}} {measured:>12} {target:>12}  {verdict}".rstrip())


def main():
    parser = argparse.ArgumentParser(description=__doc__, usage="%(prog)s [-h] build")
    # Optional to argparse, so that an unknown option is named before the missing folder.
    parser.add_argument("build", nargs="?", type=Path,
                        help="a build folder with the benchmarks built")
    options = parser.parse_args()
    if options.build is None:
        parser.error("the following arguments are required: build")
    load = os.getloadavg()[0]
    with tempfile.TemporaryDirectory() as scratch:
        bench = Bench(options.build.resolve(), Path(scratch))
        figures = [figure for part in (launch_and_memory, screens, drawing, on_screen, game_logic)
                   for figure in part(bench)]
    print_table(figures)
    print(f"\nLoad on {os.cpu_count()} cores: {load:.1f} before, {os.getloadavg()[0]:.1f} after.")
    return any(figure.is_missed() for figure in figures)


if __name__ == "__main__":
    sys.exit(main())
