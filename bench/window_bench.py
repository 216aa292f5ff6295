#!/usr/bin/env python3
"""Window benchmark: runs the game in a window on a virtual display (Xvfb) for a
fixed time, once on an idle board (before the hint shows) and once on a board played by scripted drags,
and prints CPU % of one core, frames presented, draw calls per presented frame,
time from exec to the first frame presented, and peak RSS.

    bench/window_bench.py [--game build/cookie] [--seconds 10] [--screen 1080x1920]

The game reports its frame figures when COOKIE_FRAME_STATS is set (see
engine/sdl/FrameStats.h). CPU and frames are measured after a warm-up (the
board has settled by then); the time to the first frame and the peak RSS cover
the whole run. Drags are sent through the XTEST extension, like a mouse.
"""
import argparse
import ctypes
import os
import random
import re
import signal
import subprocess
import sys
import tempfile
import time

STATS = re.compile(r"frame stats: frames=(\d+) presented=(\d+) draw_calls=(\d+) first_present_ms=(-?\d+)")
TICK = os.sysconf("SC_CLK_TCK")


def start_xvfb(screen):
    r, w = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", screen + "x24", "-nolisten", "tcp"],
                            pass_fds=(w,), stderr=subprocess.DEVNULL)
    os.close(w)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(r, 16)
        if not chunk:
            sys.exit("Xvfb did not start")
        number += chunk
    os.close(r)
    return xvfb, ":" + number.decode().strip()


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICK  # utime + stime, all threads


class Pointer:
    """The XTEST mouse on the display, and where the game's window is."""

    def __init__(self, display):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtst = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.dpy = self.x11.XOpenDisplay(display.encode())
        if not self.dpy:
            sys.exit("cannot open display " + display)

    def window(self):
        """(x, y, w, h) of the largest top-level window."""
        x11, dpy = self.x11, ctypes.c_void_p(self.dpy)
        root = ctypes.c_ulong(x11.XDefaultRootWindow(dpy))
        r, p, kids, n = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        x11.XQueryTree(dpy, root, ctypes.byref(r), ctypes.byref(p), ctypes.byref(kids), ctypes.byref(n))
        best = None
        for i in range(n.value):
            gx, gy = ctypes.c_int(), ctypes.c_int()
            gw, gh, b, d = ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint()
            x11.XGetGeometry(dpy, ctypes.c_ulong(kids[i]), ctypes.byref(r), ctypes.byref(gx), ctypes.byref(gy),
                             ctypes.byref(gw), ctypes.byref(gh), ctypes.byref(b), ctypes.byref(d))
            if best is None or gw.value * gh.value > best[2] * best[3]:
                best = (gx.value, gy.value, gw.value, gh.value)
        if n.value:
            x11.XFree(kids)
        return best

    def move(self, x, y):
        self.xtst.XTestFakeMotionEvent(ctypes.c_void_p(self.dpy), -1, int(x), int(y), 0)
        self.x11.XFlush(ctypes.c_void_p(self.dpy))

    def button(self, down):
        self.xtst.XTestFakeButtonEvent(ctypes.c_void_p(self.dpy), 1, 1 if down else 0, 0)
        self.x11.XFlush(ctypes.c_void_p(self.dpy))


def drag(pointer, rng):
    """A one-cell drag from a cell of the showcase board's 9 x 9 grid."""
    x, y, w, h = pointer.window()
    row, col = rng.randrange(1, 8), rng.randrange(1, 8)
    dr, dc = rng.choice([(0, 1), (0, -1), (1, 0), (-1, 0)])
    cell_x, cell_y = lambda c: x + w * (0.1 + 0.1 * c), lambda r: y + h * (0.275 + 0.05625 * r)
    pointer.move(cell_x(col), cell_y(row))
    pointer.button(True)
    for k in range(1, 7):
        time.sleep(0.015)
        pointer.move(cell_x(col + dc * k / 6), cell_y(row + dr * k / 6))
    pointer.button(False)


def run(game, display, seconds, warmup, play):
    env = dict(os.environ, DISPLAY=display, COOKIE_FRAME_STATS="1", SDL_AUDIODRIVER="dummy")
    env.pop("WAYLAND_DISPLAY", None)
    with tempfile.TemporaryDirectory() as data:
        exec_ms = time.time() * 1000
        proc = subprocess.Popen([game, "--seed", "1", "--level", "999", "--data-dir", data], env=env, stderr=subprocess.PIPE,
                                stdout=subprocess.DEVNULL, text=True)
        time.sleep(warmup)
        proc.send_signal(signal.SIGUSR1)
        cpu0, t0 = cpu_seconds(proc.pid), time.monotonic()
        pointer, rng = (Pointer(display), random.Random(7)) if play else (None, None)
        end = t0 + seconds
        while time.monotonic() < end:
            if play:
                drag(pointer, rng)
                time.sleep(min(1.0, max(0.0, end - time.monotonic())))
            else:
                time.sleep(min(0.5, max(0.0, end - time.monotonic())))
        cpu1, t1 = cpu_seconds(proc.pid), time.monotonic()
        proc.send_signal(signal.SIGTERM)
        _, status, usage = os.wait4(proc.pid, 0)  # this child's own peak RSS
        proc.returncode = os.waitstatus_to_exitcode(status)
        err = proc.stderr.read()
    stats = [tuple(map(int, m.groups())) for m in STATS.finditer(err)]
    if len(stats) < 2:
        sys.exit("the game printed no frame figures:\n" + err)
    (f0, p0, d0, first), (f1, p1, d1, _) = stats[0], stats[-1]
    return {
        "cpu": 100 * (cpu1 - cpu0) / (t1 - t0),
        "frames": f1 - f0,
        "presented": p1 - p0,
        "calls": (d1 - d0) / (p1 - p0) if p1 > p0 else 0,
        "first": first - exec_ms if first > 0 else float("nan"),
        "cpu_frame": 1000 * (cpu1 - cpu0) / (f1 - f0) if f1 > f0 else 0,
        "rss": usage.ru_maxrss / 1024,
    }


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--game", default=os.path.join(here, "..", "build", "cookie"))
    ap.add_argument("--seconds", type=float, default=10, help="length of the played stretch")
    # The opening popup has gone by 3 s; the hint shakes after 5 s of stillness.
    ap.add_argument("--idle-seconds", type=float, default=3.5, help="length of the idle stretch")
    ap.add_argument("--idle-warmup", type=float, default=3.5, help="seconds before measuring the idle board")
    ap.add_argument("--warmup", type=float, default=5, help="seconds before measuring (start, opening popup, settle)")
    ap.add_argument("--screen", default="1080x1920", help="virtual display size; the window takes 90%% of its height")
    a = ap.parse_args()
    xvfb, display = start_xvfb(a.screen)
    try:
        rows = [("idle board", run(a.game, display, a.idle_seconds, a.idle_warmup, False)),
                ("playing", run(a.game, display, a.seconds, a.warmup, True))]
    finally:
        xvfb.terminate()
        xvfb.wait()
    print(f"{'':12} {'CPU %':>6} {'frames':>7} {'presented':>9} {'CPU ms/frame':>12} {'draws/frame':>11} "
          f"{'first frame ms':>14} {'peak RSS MiB':>12}")
    for name, r in rows:
        print(f"{name:12} {r['cpu']:6.1f} {r['frames']:7d} {r['presented']:9d} {r['cpu_frame']:12.2f} "
              f"{r['calls']:11.1f} {r['first']:14.0f} {r['rss']:12.1f}")


if __name__ == "__main__":
    main()
