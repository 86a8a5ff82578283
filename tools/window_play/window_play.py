#!/usr/bin/env python3
"""Plays the windowed game with a real pointer, as a person would: it moves the X pointer over the window and
clicks, at a person's pace, where the game says a button or the shared symbol is drawn.

The game tells where things are through the state file that it rewrites while QUIBBO_STATE_FILE names one (the
same answer `quibbo-drive` gives to `state`). Every command here reads that file, finds the window by the game's
process id, and acts through xdotool; pictures are taken with xwd and written as PNG.

    window_play.py start --data DIR [--state FILE] [-- GAME OPTIONS]   opens the game, prints its process id
    window_play.py [--pid PID] [--state FILE] COMMAND ...

Commands (several may follow one another, separated by `,`):
    state                      prints the state
    tap ID [ID ...]            clicks the first of the buttons showing, by id
    click X Y                  clicks at a pixel of the window
    type TEXT | key NAME       types text, or presses a key (Return, Escape)
    wait SCREEN [SECONDS]      waits until that screen or popup is showing
    place X Y                  moves the window to that place on the screen (two games side by side)
    sleep SECONDS
    shot FILE.png              a picture of the window
    play [--rounds N]          plays the rounds showing: clicks each shared symbol after a reaction time
    story --until N [--shots DIR]
                               plays the story onwards, as a new player would, until N levels are won
"""
import json
import os
import random
import struct
import subprocess
import sys
import time
import zlib

REACTION = 0.8  # seconds a person takes to see the shared symbol and move to it
ONWARD = ["COMIC_TAP", "FTUE_CLOSE", "DAILYBONUS_COLLECT", "REWARDS_BOX", "REWARDS_COLLECT", "RESULTS_NEXT",
          "NEWCHAPTER_KEEP_PLAYING", "LEVEL_PLAY", "KEEPPLAYING_CLOSE", "HAVINGFUN_CLOSE", "RESULTS_REPLAY"]


def run(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True).stdout


class Window:
    def __init__(self, pid, state_file):
        self.pid = pid
        self.state_file = state_file
        self.window = None

    def wid(self):
        if self.window is None:
            deadline = time.time() + 20
            while time.time() < deadline:
                found = subprocess.run(["xdotool", "search", "--all", "--pid", str(self.pid), "--name", "Quibbo"],
                                       capture_output=True, text=True).stdout.split()
                if found:
                    self.window = found[0]
                    break
                time.sleep(0.2)
            if self.window is None:
                sys.exit(f"no window of process {self.pid}")
        return self.window

    def state(self):
        deadline = time.time() + 10
        while True:
            try:
                with open(self.state_file) as f:
                    return json.load(f)
            except (OSError, ValueError):
                if time.time() > deadline:
                    raise
                time.sleep(0.05)

    def fresh_state(self):
        # The file is rewritten ten times a second: wait for a write after now.
        try:
            before = os.stat(self.state_file).st_mtime_ns
        except OSError:
            before = 0
        deadline = time.time() + 2
        while time.time() < deadline:
            try:
                if os.stat(self.state_file).st_mtime_ns != before:
                    break
            except OSError:
                pass
            time.sleep(0.02)
        return self.state()

    def move(self, x, y):
        # A person's pointer glides to its target over a few steps rather than jumping.
        wid = self.wid()
        geometry = run("xdotool", "getwindowgeometry", "--shell", wid)
        values = dict(line.split("=", 1) for line in geometry.split() if "=" in line)
        left, top = int(values["X"]), int(values["Y"])
        here = run("xdotool", "getmouselocation", "--shell")
        now = dict(line.split("=", 1) for line in here.split() if "=" in line)
        x0, y0 = int(now["X"]), int(now["Y"])
        x1, y1 = left + int(x), top + int(y)
        steps = 6
        for i in range(1, steps + 1):
            run("xdotool", "mousemove", str(x0 + (x1 - x0) * i // steps), str(y0 + (y1 - y0) * i // steps))
            time.sleep(0.02)

    def focus(self):
        # Keys go to the window that has the keyboard; with several games open, that must be this one.
        if run("xdotool", "getwindowfocus").strip() != self.wid():
            run("xdotool", "windowfocus", "--sync", self.wid())
            # The game hears of the focus a moment later; keys sent before then are lost.
            time.sleep(0.3)

    def click(self, x, y):
        self.focus()
        self.move(x, y)
        run("xdotool", "mousedown", "1")
        time.sleep(0.08)
        run("xdotool", "mouseup", "1")

    def tap(self, *ids, seconds=10, must=True):
        deadline = time.time() + seconds
        while True:
            state = self.fresh_state()
            for wanted in ids:
                for button in state["buttons"]:
                    if button["id"] == wanted:
                        self.click(button["x"], button["y"])
                        return wanted
            if time.time() > deadline:
                if not must:
                    return None
                shown = [b["id"] for b in state["buttons"]]
                sys.exit(f"none of {ids} is showing; buttons: {shown}; screens: {state['screens']}")
            time.sleep(0.2)

    def wait(self, screen, seconds=30):
        deadline = time.time() + seconds
        while time.time() < deadline:
            if screen in self.fresh_state()["screens"]:
                return
            time.sleep(0.1)
        sys.exit(f"{screen} did not show in {seconds} s; screens: {self.state()['screens']}")

    def shot(self, path):
        data = subprocess.run(["xwd", "-silent", "-id", self.wid()], check=True, capture_output=True).stdout
        write_png(path, *read_xwd(data))

    def play_round_step(self, state):
        """One look at the table and, if a pair is showing, one click on it; False when nothing was to click."""
        symbols = state["symbols"]
        if "ScreenMiniGameMemoryMatch" in state["screens"]:
            for i, a in enumerate(symbols):
                for b in symbols[i + 1:]:
                    if a["id"] == b["id"]:
                        time.sleep(REACTION)
                        self.click(a["x"], a["y"])
                        time.sleep(REACTION)
                        self.click(b["x"], b["y"])
                        time.sleep(1)
                        return True
            return False
        if not any(s["shared"] for s in symbols):
            return False
        time.sleep(REACTION * random.uniform(0.8, 1.25))
        # Where the symbol is now: the cards may have moved while the person looked.
        again = self.fresh_state()
        if again["round"] != "WAIT_CLICK":
            return True
        for s in again["symbols"]:
            if s["shared"]:
                self.click(s["x"], s["y"])
                time.sleep(0.25)
                return True
        return False


def read_xwd(data):
    header = struct.unpack(">25I", data[:100])
    header_size, width, height = header[0], header[4], header[5]
    byte_order, bits_per_pixel, bytes_per_line, ncolors = header[7], header[11], header[12], header[19]
    if bits_per_pixel not in (24, 32):
        sys.exit(f"xwd: {bits_per_pixel} bits a pixel is not read")
    # A window may come packed three bytes a pixel or padded to four.
    step = bits_per_pixel // 8
    start = header_size + ncolors * 12
    rows = []
    for y in range(height):
        row = data[start + y * bytes_per_line:start + y * bytes_per_line + width * step]
        rgb = bytearray(width * 3)
        if byte_order == 0:  # least significant byte first: B G R (X)
            rgb[0::3] = row[2::step]
            rgb[1::3] = row[1::step]
            rgb[2::3] = row[0::step]
        else:  # (X) R G B
            first = step - 3
            rgb[0::3] = row[first::step]
            rgb[1::3] = row[first + 1::step]
            rgb[2::3] = row[first + 2::step]
        rows.append(bytes(rgb))
    return width, height, rows


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    raw = b"".join(b"\0" + row for row in rows)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 6)))
        f.write(chunk(b"IEND", b""))


def story(window, until, log, shots=None):
    """Plays on as a new player would, in the order the story bot of the tests does; with `shots`, a picture of the
    window goes there before each button it taps and at the first pair of each round."""
    named = False
    taken = len(os.listdir(shots)) if shots and os.path.isdir(shots) else 0

    def picture(what):
        nonlocal taken
        if shots:
            taken += 1
            window.shot(os.path.join(shots, f"{taken:03d}-{what}.png"))

    idle_since = time.time()
    last = None
    while True:
        state = window.fresh_state()
        screens, buttons = state["screens"], [b["id"] for b in state["buttons"]]
        if "ScreenPlayerSetup" in screens and state["fields"] and not named:
            time.sleep(REACTION)
            window.click(state["fields"][0]["x"], state["fields"][0]["y"])
            time.sleep(0.3)
            run("xdotool", "type", "--delay", "120", "Sam")
            run("xdotool", "key", "Return")
            named = True
            time.sleep(1)
            continue
        acted = None
        on_table = "ScreenGame" in screens or "ScreenMiniGameMemoryMatch" in screens
        if on_table and state["round"] in ("WAIT_CLICK", "DEAL"):
            if last != "pair" and any(s["shared"] for s in state["symbols"]):
                picture("round")
            if window.play_round_step(state):
                acted = "pair"
        if not acted and "SETUP_PLAY" in buttons:
            acted = "SETUP_PLAY"
        if not acted:
            for wanted in ONWARD:
                if wanted in buttons:
                    acted = wanted
                    break
        if not acted and len(buttons) == 1 and buttons[0] != "SETTINGS":
            acted = buttons[0]
        if not acted and "ScreenMap" in screens:
            if state["nextLevel"] in buttons:
                acted = state["nextLevel"]
        if not acted and "ScreenChapterSelect" in screens and "CHAPTER_GO" in buttons:
            acted = "CHAPTER_GO"
        if not acted and "ScreenHome" in screens and "HOME_STORY" in buttons:
            acted = "HOME_STORY"
        if acted and acted != "pair":
            if acted == "LEVEL_PLAY":
                log(f"level popup: {state['texts'][:6]}")
            time.sleep(REACTION)
            picture(acted)
            window.tap(acted, seconds=1, must=False)
            time.sleep(0.5)
        if acted:
            idle_since = time.time()
            if acted != last or acted != "pair":
                log(f"{acted}  screens={screens[:2]} round={state['round']}")
            last = acted
        else:
            if time.time() - idle_since > 20:
                log(f"stuck: screens={screens} buttons={buttons} round={state['round']}")
                return False
            time.sleep(0.2)
        won = state["levelsWon"]
        if won >= until:
            log(f"{won} levels won")
            return True


def main():
    argv = sys.argv[1:]
    pid = os.environ.get("QUIBBO_PID")
    state_file = os.environ.get("QUIBBO_STATE_FILE", "/tmp/quibbo-state.json")
    if argv and argv[0] == "start":
        argv = argv[1:]
        data = None
        extra = []
        if "--" in argv:
            extra = argv[argv.index("--") + 1:]
            argv = argv[:argv.index("--")]
        while argv:
            flag = argv.pop(0)
            if flag == "--data":
                data = argv.pop(0)
            elif flag == "--state":
                state_file = argv.pop(0)
        game = os.environ.get("QUIBBO_GAME", "build/dev/bin/quibbo")
        env = dict(os.environ, QUIBBO_STATE_FILE=state_file)
        if os.path.exists(state_file):
            os.remove(state_file)
        log = open(state_file + ".log", "w")
        process = subprocess.Popen([game, "--data", data] + extra, env=env, stdout=log, stderr=log,
                                   start_new_session=True)
        print(process.pid)
        return
    while argv and argv[0].startswith("--"):
        flag = argv.pop(0)
        if flag == "--pid":
            pid = argv.pop(0)
        elif flag == "--state":
            state_file = argv.pop(0)
    if not pid:
        sys.exit("which game? give --pid PID or QUIBBO_PID")
    window = Window(pid, state_file)
    commands, current = [], []
    for word in argv:
        if word == ",":
            commands.append(current)
            current = []
        else:
            current.append(word)
    if current:
        commands.append(current)
    log = lambda text: print(time.strftime("%H:%M:%S"), text, flush=True)
    for words in commands:
        verb, args = words[0], words[1:]
        if verb == "state":
            print(json.dumps(window.fresh_state()))
        elif verb == "tap":
            window.tap(*args)
        elif verb == "click":
            window.click(int(args[0]), int(args[1]))
        elif verb == "type":
            window.focus()
            run("xdotool", "type", "--delay", "120", " ".join(args))
        elif verb == "key":
            window.focus()
            run("xdotool", "key", args[0])
        elif verb == "wait":
            window.wait(args[0], float(args[1]) if len(args) > 1 else 30)
        elif verb == "place":
            run("xdotool", "windowmove", window.wid(), args[0], args[1])
        elif verb == "sleep":
            time.sleep(float(args[0]))
        elif verb == "shot":
            window.shot(args[0])
        elif verb == "play":
            rounds = int(args[1]) if len(args) > 1 and args[0] == "--rounds" else 1000
            clicks, idle = 0, time.time()
            while clicks < rounds and time.time() - idle < 8:
                state = window.fresh_state()
                if state["round"] in ("WAIT_CLICK", "DEAL") and window.play_round_step(state):
                    clicks += 1
                    idle = time.time()
                else:
                    time.sleep(0.1)
            log(f"clicked {clicks} pairs")
        elif verb == "story":
            shots = args[args.index("--shots") + 1] if "--shots" in args else None
            if not story(window, int(args[1]) if len(args) > 1 else 10, log, shots):
                sys.exit(1)
        else:
            sys.exit(f"unknown command {verb}")


if __name__ == "__main__":
    main()
