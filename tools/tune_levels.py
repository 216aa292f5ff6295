#!/usr/bin/env python3
"""Tunes the moves of levels 1-30 with the level bot until each level's pass rate
lies in its planned band (docs/difficulty-plan.csv), then sets the star scores from
the winning scores. Writes tools/levels_1_30_tuning.json and regenerates the levels.
Run from the source folder after building: tools/tune_levels.py [ROUNDS] [RUNS]
"""
import csv
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..")
TUNING = os.path.join(HERE, "levels_1_30_tuning.json")
sys.path.insert(0, HERE)
import levels_1_30  # noqa: E402


def plan():
    out = {}
    with open(os.path.join(ROOT, "docs", "difficulty-plan.csv")) as f:
        for line in f:
            line = line.split("#")[0].strip()
            if line:
                n, lo, hi = line.split(",")
                out[int(n)] = (float(lo), float(hi))
    return out


def measure(runs, seed):
    subprocess.run([sys.executable, os.path.join(HERE, "levels_1_30.py")], check=True, stdout=subprocess.DEVNULL)
    out = "/tmp/cookie-tune.csv"
    subprocess.run([os.path.join(ROOT, "build", "cookie_bot"), "--levels", "1-30", "--runs", str(runs),
                    "--seed", str(seed), "--jobs", os.environ.get("JOBS", "10"), "--csv", out],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, cwd=ROOT)
    with open(out) as f:
        return {int(r["level"]): r for r in csv.DictReader(f)}


def moves_of(n):
    with open(os.path.join(ROOT, "assets", "Levels", "%d.json" % n)) as f:
        doc = json.load(f)
    return next(p["value"] for p in doc["properties"] if p["name"] == "moves")


def main():
    rounds = int(sys.argv[1]) if len(sys.argv) > 1 else 6
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 60
    tuning = {}
    if os.path.exists(TUNING):
        with open(TUNING) as f:
            tuning = json.load(f)
    bands = plan()
    for r in range(rounds):
        res = measure(runs, 100 + r)
        changed = 0
        for n in range(1, 31):
            lo, hi = bands[n]
            rate = float(res[n]["pass_rate"])
            t = tuning.setdefault(str(n), {})
            m = t.get("moves", moves_of(n))
            if rate < lo:
                step = 1 if rate > lo - 0.15 else 2 if rate > lo - 0.4 else 4
                t["moves"] = min(m + step, 45)
            elif rate > hi:
                left = float(res[n]["moves_left_on_wins"])
                step = 1 if rate < 1 else max(1, min(4, int(left * 0.5)))
                t["moves"] = max(m - step, 5)
            changed += t.get("moves", m) != m
            print("round %d level %2d pass %.2f band %.2f-%.2f moves %d -> %d" % (r, n, rate, lo, hi, m, t.get("moves", m)))
        with open(TUNING, "w") as f:
            json.dump(tuning, f, indent=1, sort_keys=True)
        if not changed:
            break
    # Stars from the wins: one for nearly any win, two for an average one, three for a good one.
    res = measure(runs, 999)
    for n in range(1, 31):
        w = float(res[n]["average_win_score"] or 0) or float(res[n]["average_score"])
        s1 = max(500, int(w * 0.15 / 500) * 500)
        s2 = max(s1 + 500, int(w * 0.8 / 500) * 500)
        s3 = max(s2 + 500, int(w * 1.15 / 500) * 500)
        tuning.setdefault(str(n), {})["stars"] = [s1, s2, s3]
    with open(TUNING, "w") as f:
        json.dump(tuning, f, indent=1, sort_keys=True)
    subprocess.run([sys.executable, os.path.join(HERE, "levels_1_30.py")], check=True)


if __name__ == "__main__":
    main()
