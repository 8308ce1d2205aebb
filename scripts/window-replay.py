#!/usr/bin/env python3
"""Plays a headless script's pointer input in the game's real window (under Xvfb) at the script's pace.

The headless run of the script logs each step and each input with its frame ("script step F:L at frame N:
VERB ...", "input press X Y at frame N"); this tool sends the same inputs to the window with xdotool, waiting
the frames between them in real time (24 a second, stretched a little), and captures the window (xwd) where
the script writes a snapshot or where asked. The game keeps running between calls, so a step the window does
not follow can be played by hand (tap, drag, capture) and the replay taken up again from the next step.

  window-replay.py start [--save FILE]         Xvfb and the game at 2x with a fresh storage folder
  window-replay.py list SCRIPT                 the script's steps, numbered, with their inputs
  window-replay.py replay SCRIPT [--steps A-B] [--capture-all] [--capture N,M]
  window-replay.py tap X Y | press X Y | move X Y | release X Y | back     (stage coordinates)
  window-replay.py drag X1 Y1 X2 Y2 [--steps N]
  window-replay.py capture NAME                a PNG of the window in the capture folder
  window-replay.py log                         the window's log so far
  window-replay.py stop

State, logs and captures live in $WINDOW_REPLAY_DIR (default /tmp/window-replay): captures/ holds the PNGs.
A step that gives no input in the headless run but changes the play there (solve: a puzzle passed by its
completion) cannot be replayed: the replay stops before it and names it.
"""
import argparse
import json
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
WORK = os.environ.get("WINDOW_REPLAY_DIR", "/tmp/window-replay")
STATE = os.path.join(WORK, "state.json")
STAGE_W, STAGE_H = 480, 320
FPS = 24.0
# Steps that change the headless play without any input.
NOT_INPUT = {"solve"}

STEP_RE = re.compile(r"script step (\S+):(\d+) at frame (\d+): (.*)$")
INPUT_RE = re.compile(r"input (press|move|release) (\S+) (\S+) at frame (\d+)$")
BACK_RE = re.compile(r"input back at frame (\d+)$")
END_RE = re.compile(r"script finished after (\d+) frames")


def die(msg):
    print("window-replay: " + msg, file=sys.stderr)
    sys.exit(1)


def load_state():
    if not os.path.exists(STATE):
        die("no game running (window-replay.py start)")
    with open(STATE) as f:
        return json.load(f)


def convert_tool():
    # The real ImageMagick, not a stand-in that may sit first on the PATH.
    for c in ("/usr/bin/convert-im6.q16", "/usr/bin/convert"):
        if os.path.exists(c):
            return c
    return "convert"


def xdo(state, *args):
    env = dict(os.environ, DISPLAY=state["display"])
    subprocess.run(["xdotool", *map(str, args)], env=env, check=True)


def window_point(state, x, y):
    """Stage point -> window pixel, through the window's letterbox."""
    env = dict(os.environ, DISPLAY=state["display"])
    out = subprocess.run(["xdotool", "getwindowgeometry", state["wid"]], env=env, capture_output=True, text=True).stdout
    m = re.search(r"Geometry: (\d+)x(\d+)", out)
    w, h = (int(m.group(1)), int(m.group(2))) if m else (STAGE_W * 2, STAGE_H * 2)
    s = min(w / STAGE_W, h / STAGE_H)
    return round((w - STAGE_W * s) / 2 + x * s), round((h - STAGE_H * s) / 2 + y * s)


def send(state, kind, x=0.0, y=0.0):
    wid = state["wid"]
    if kind == "back":
        xdo(state, "key", "--window", wid, "Escape")
        return
    px, py = window_point(state, x, y)
    if kind == "press":
        xdo(state, "mousemove", "--window", wid, px, py, "mousedown", 1)
    elif kind == "move":
        xdo(state, "mousemove", "--window", wid, px, py)
    else:
        xdo(state, "mousemove", "--window", wid, px, py, "mouseup", 1)


def xwd_dump(state):
    """The window as an xwd dump."""
    env = dict(os.environ, DISPLAY=state["display"])
    return subprocess.run(["xwd", "-silent", "-id", state["wid"]], env=env, capture_output=True, check=True).stdout


def capture(state, name):
    os.makedirs(os.path.join(WORK, "captures"), exist_ok=True)
    out = os.path.join(WORK, "captures", name if name.endswith(".png") else name + ".png")
    subprocess.run([convert_tool(), "xwd:-", out], input=xwd_dump(state), check=True)
    print("captured " + out)
    return out


def grab(state):
    """The window's pixels now: (width, height, bytes per line, BGRX bytes)."""
    data = xwd_dump(state)
    f = struct.unpack(">25I", data[:100])
    header, width, height, bpp, line, ncolors = f[0], f[4], f[5], f[11], f[12], f[19]
    if bpp != 32 or f[7] != 0:
        die("xwd gave %d bits a pixel, byte order %d; 32 and LSB first are read" % (bpp, f[7]))
    return width, height, line, data[header + ncolors * 12:]


# --- the headless run -----------------------------------------------------------------------------

def headless_steps(script):
    """Runs the script headless (with its '# save:' file placed) and returns its steps and last frame."""
    bin_ = os.environ.get("EMBERLORN", os.path.join(ROOT, "build/default/app/emberlorn"))
    script = os.path.abspath(script)
    tmp = tempfile.mkdtemp(prefix="replay-headless-")
    try:
        storage = os.path.join(tmp, "data")
        save = save_of(script)
        if save:
            place_save(storage, save)
        r = subprocess.run([bin_, "--headless", "--script", script, "--storage", storage], cwd=tmp,
                           capture_output=True, text=True)
        log = r.stderr.splitlines()
        if r.returncode != 0:
            print("\n".join(log[-15:]), file=sys.stderr)
            die("the headless run of %s failed (status %d)" % (script, r.returncode))
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    steps, end = [], 0
    for line in log:
        line = line.replace(storage, "<storage>")
        if m := STEP_RE.search(line):
            steps.append({"where": "%s:%s" % (os.path.relpath(m.group(1), ROOT), m.group(2)),
                          "frame": int(m.group(3)), "command": m.group(4), "inputs": [], "log": []})
        elif m := INPUT_RE.search(line):
            steps[-1]["inputs"].append((m.group(1), float(m.group(2)), float(m.group(3)), int(m.group(4))))
        elif m := BACK_RE.search(line):
            steps[-1]["inputs"].append(("back", 0.0, 0.0, int(m.group(1))))
        elif m := END_RE.search(line):
            end = int(m.group(1))
        elif steps:
            steps[-1]["log"].append(line)
    return steps, end


def save_of(script):
    with open(script) as f:
        for line in f:
            if m := re.match(r"#\s*save:\s*(\S+)", line):
                return os.path.join(os.path.dirname(os.path.abspath(script)), m.group(1))
    return None


def place_save(storage, save):
    folder = storage + "Kavenhall/save"
    os.makedirs(folder, exist_ok=True)
    shutil.copy(save, os.path.join(folder, "ostrel.sav"))


def parse_range(text, count):
    if not text:
        return 1, count
    a, _, b = text.partition("-")
    return int(a or 1), int(b or count) if _ else int(a)


# --- commands ---------------------------------------------------------------------------------------

def cmd_start(args):
    if os.path.exists(STATE):
        die("a game is already running here (window-replay.py stop)")
    os.makedirs(WORK, exist_ok=True)
    bin_ = os.environ.get("EMBERLORN", os.path.join(ROOT, "build/default/app/emberlorn"))
    display = args.display
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
    time.sleep(1)
    if xvfb.poll() is not None:
        die("Xvfb did not start on " + display)
    storage = os.path.join(WORK, "storage", "data")
    shutil.rmtree(os.path.join(WORK, "storage"), ignore_errors=True)
    if args.save:
        place_save(storage, args.save)
    log = open(os.path.join(WORK, "window.log"), "w")
    game = subprocess.Popen([bin_, "--scale", "2", "--storage", storage], stdout=log, stderr=log,
                            env=dict(os.environ, DISPLAY=display), start_new_session=True)
    deadline = time.time() + 60
    while "document class started" not in open(os.path.join(WORK, "window.log")).read():
        if time.time() > deadline or game.poll() is not None:
            os.kill(xvfb.pid, signal.SIGTERM)
            die("the game did not start (see %s/window.log)" % WORK)
        time.sleep(0.2)
    env = dict(os.environ, DISPLAY=display)
    wid = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(game.pid)], env=env,
                         capture_output=True, text=True).stdout.split()[0]
    state = {"display": display, "xvfb": xvfb.pid, "game": game.pid, "wid": wid}
    with open(STATE, "w") as f:
        json.dump(state, f)
    print("game %d in window %s on %s" % (game.pid, wid, display))


def cmd_stop(args):
    state = load_state()
    for key in ("game", "xvfb"):
        try:
            os.kill(state[key], signal.SIGTERM)
        except ProcessLookupError:
            pass
    os.remove(STATE)
    print("stopped")


def cmd_list(args):
    steps, end = headless_steps(args.script)
    for i, s in enumerate(steps, 1):
        inputs = " ".join("%s %g %g" % (k, x, y) if k != "back" else "back" for k, x, y, _ in s["inputs"])
        print("%4d  frame %5d  %-28s %s%s" % (i, s["frame"], s["where"], s["command"],
                                              ("   [" + inputs + "]") if inputs else ""))
    print("end at frame %d" % end)


def cmd_replay(args):
    state = load_state()
    steps, end = headless_steps(args.script)
    first, last = parse_range(args.steps, len(steps))
    wanted = {int(n) for n in args.capture.split(",")} if args.capture else set()
    stretch = args.stretch
    # The frame each step's wait runs to: the next step's frame (the last step: the script's end).
    frames = [s["frame"] for s in steps] + [end]
    log_start = os.path.getsize(os.path.join(WORK, "window.log"))
    clock = time.monotonic()
    frame0 = steps[first - 1]["frame"]

    def wait_until(frame):
        target = clock + (frame - frame0) * stretch / FPS
        delay = target - time.monotonic()
        if delay > 0:
            time.sleep(delay)

    for i in range(first, last + 1):
        s = steps[i - 1]
        verb = s["command"].split()[0]
        if verb in NOT_INPUT:
            print("step %d (%s) %s: not input; play it in the window, then replay from step %d" %
                  (i, s["where"], s["command"], i + 1))
            last = i - 1
            break
        print("step %d (%s) %s" % (i, s["where"], s["command"]), flush=True)
        for kind, x, y, frame in s["inputs"]:
            wait_until(frame)
            send(state, kind, x, y)
        wait_until(frames[i])
        if verb == "snapshot":
            capture(state, "%03d-%s" % (i, os.path.basename(s["command"].split()[1])))
        elif args.capture_all or i in wanted:
            capture(state, "%03d-%s" % (i, re.sub(r"[^A-Za-z0-9_.-]+", "_", s["command"])[:40]))
        # Captures and slow xdotool calls only ever lengthen a wait: the next one counts from now.
        if time.monotonic() > clock + (frames[i] - frame0) * stretch / FPS:
            clock, frame0 = time.monotonic(), frames[i]
    print("replayed steps %d to %d of %d" % (first, last, len(steps)))
    if last >= first:
        time.sleep(1)  # the window may be a frame or two behind the script's clock
        check_log(steps, first, last, log_start)


# Lines of the headless log that a window run does not write.
HEADLESS_ONLY = ("snapshot written", "script", "input ")


def check_log(steps, first, last, log_start):
    """Whether the window logged what the headless run logged in those steps, in the same order."""
    with open(os.path.join(WORK, "window.log"), errors="replace") as f:
        f.seek(log_start)
        window = f.read().replace(os.path.join(WORK, "storage", "data"), "<storage>").splitlines()
    at = 0
    for i in range(first, last + 1):
        for line in steps[i - 1]["log"]:
            if line.startswith(HEADLESS_ONLY):
                continue
            try:
                at = window.index(line, at) + 1
            except ValueError:
                print("DIVERGED at step %d (%s) %s: the window did not log '%s'" %
                      (i, steps[i - 1]["where"], steps[i - 1]["command"], line))
                return False
    print("the window logged what the headless run logged in these steps")
    return True


# The ball run's colours (its walls and its goal) and the ball's reach (the game tests points 24
# pixels out from its centre).
WALL, GOAL, REACH = (0x8E, 0x3B, 0x3B), (0x3C, 0x8E, 0x4C), 24


def cmd_ball(args):
    """Steers the ball run live from captures, as a player does: holds the ball, keeps it clear of
    the walls seen (they move right), and takes it into the goal once the goal shows clear."""
    state = load_state()
    x, y = 432.0, 160.0
    send(state, "press", x, y)
    deadline = time.monotonic() + args.timeout
    shots = 0
    try:
        while time.monotonic() < deadline:
            width, height, line, px = grab(state)
            scale = width / STAGE_W
            walls, goal = [], []
            for sy in range(48, 296, 4):
                row = int(sy * scale) * line
                for sx in range(0, STAGE_W, 4):
                    i = row + int(sx * scale) * 4
                    rgb = (px[i + 2], px[i + 1], px[i])
                    if all(abs(a - b) < 12 for a, b in zip(rgb, WALL)):
                        walls.append((sx, sy))
                    elif all(abs(a - b) < 12 for a, b in zip(rgb, GOAL)):
                        goal.append((sx, sy))

            # Walls move right about 24 pixels a second: keep more room on their left side.
            def clear(cx, cy, room=10):
                return all(not (cx - REACH - room - args.lead <= wx <= cx + REACH + room and
                                abs(wy - cy) <= REACH + room) for wx, wy in walls)

            target = None
            if len(goal) > 20:
                gx = sum(p[0] for p in goal) / len(goal)
                gy = sum(p[1] for p in goal) / len(goal)
                if clear(gx, gy, 0):
                    target = (gx, gy)
            if not target and not clear(x, y):
                spots = [(cx, cy) for cx in range(60, 461, 10) for cy in range(40, 281, 10) if clear(cx, cy)]
                if spots:
                    target = min(spots, key=lambda p: abs(p[0] - x) + abs(p[1] - y) - p[0] * 0.2)
            if target:
                x, y = target
                send(state, "move", x, y)
            shots += 1
            if shots % args.every == 0:
                capture(state, "ball-%03d" % shots)
            if target and len(goal) > 20 and target[0] < 120:
                time.sleep(0.5)
                capture(state, "ball-goal")
                return
    finally:
        send(state, "release", x, y)


def cmd_input(args):
    state = load_state()
    if args.command == "back":
        send(state, "back")
    elif args.command == "tap":
        send(state, "press", args.x, args.y)
        time.sleep(2 / FPS)
        send(state, "release", args.x, args.y)
    else:
        send(state, args.command, args.x, args.y)
    time.sleep(args.wait)


def cmd_drag(args):
    state = load_state()
    send(state, "press", args.x1, args.y1)
    for k in range(1, args.steps + 1):
        time.sleep(1 / FPS)
        t = k / args.steps
        send(state, "move", args.x1 + (args.x2 - args.x1) * t, args.y1 + (args.y2 - args.y1) * t)
    time.sleep(1 / FPS)
    send(state, "release", args.x2, args.y2)
    time.sleep(args.wait)


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = p.add_subparsers(dest="command", required=True)
    s = sub.add_parser("start")
    s.add_argument("--display", default=":95")
    s.add_argument("--save", help="a save file to continue from")
    s.set_defaults(fn=cmd_start)
    sub.add_parser("stop").set_defaults(fn=cmd_stop)
    s = sub.add_parser("list")
    s.add_argument("script")
    s.set_defaults(fn=cmd_list)
    s = sub.add_parser("replay")
    s.add_argument("script")
    s.add_argument("--steps", help="A-B, A- or A (numbers from list)")
    s.add_argument("--capture", help="step numbers to capture after, separated by commas")
    s.add_argument("--capture-all", action="store_true")
    s.add_argument("--stretch", type=float, default=1.25, help="real seconds per 1/24 s of the script")
    s.set_defaults(fn=cmd_replay)
    for name in ("tap", "press", "move", "release"):
        s = sub.add_parser(name)
        s.add_argument("x", type=float)
        s.add_argument("y", type=float)
        s.add_argument("--wait", type=float, default=0.5)
        s.set_defaults(fn=cmd_input)
    s = sub.add_parser("back")
    s.add_argument("--wait", type=float, default=0.5)
    s.set_defaults(fn=cmd_input)
    s = sub.add_parser("drag")
    for a in ("x1", "y1", "x2", "y2"):
        s.add_argument(a, type=float)
    s.add_argument("--steps", type=int, default=4)
    s.add_argument("--wait", type=float, default=0.5)
    s.set_defaults(fn=cmd_drag)
    s = sub.add_parser("ball")
    s.add_argument("--timeout", type=float, default=120)
    s.add_argument("--lead", type=float, default=30, help="pixels kept clear left of the ball")
    s.add_argument("--every", type=int, default=10, help="capture every N looks")
    s.set_defaults(fn=cmd_ball)
    s = sub.add_parser("capture")
    s.add_argument("name")
    s.set_defaults(fn=lambda a: capture(load_state(), a.name))
    s = sub.add_parser("log")
    s.set_defaults(fn=lambda a: print(open(os.path.join(WORK, "window.log")).read(), end=""))
    args = p.parse_args()
    args.fn(args)


if __name__ == "__main__":
    main()
