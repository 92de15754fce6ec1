#!/usr/bin/env python3
"""A level whose scene data has lost something a child needs cannot be finished: the autoplayer
fails on it and names the level and the step, and leaves the last screen beside its log.

    broken_levels.py --game build/default/busyoffice --work DIR
"""
import argparse
import json
import os
import shutil
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
AUTOPLAY = os.path.join(ROOT, "tools", "autoplay")

# What each broken copy lacks, where, the levels played, and the failure the log must name.
CASES = [
    ("the desk's Enter key", "scenes/3-counter.json", {"KeyEnter"}, (1, 1), "level 1, step type"),
    ("the ATM's Enter key", "scenes/4-atm.json", {"KeyEnter"}, (11, 11), "level 11, step pin"),
    # Every order costs 1 to 9 coins, so it is paid with at least one 5, 2 or 1.
    ("the cafeteria's 5, 2 and 1 compartments", "prefabs/CashBox.json", {"Price5", "Price2", "Price1"}, (21, 21),
     "level 21, step notes"),
]


def without(node, names):
    """The scene data with the objects of those names taken out, wherever they are."""
    if isinstance(node, list):
        return [without(n, names) for n in node if not (isinstance(n, dict) and n.get("name") in names)]
    if isinstance(node, dict):
        return {k: without(v, names) for k, v in node.items()}
    return node


def broken_assets(work, file, names):
    """An asset folder that shadows the game's own with one file broken; the rest comes from behind."""
    folder = os.path.join(work, "assets")
    shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(os.path.join(ROOT, "assets", "scenes"), os.path.join(folder, "scenes"))
    with open(os.path.join(ROOT, "assets", file)) as f:
        data = json.load(f)
    broken = without(data, names)
    if broken == data:
        sys.exit(f"broken_levels: {file} has none of {sorted(names)}")
    os.makedirs(os.path.dirname(os.path.join(folder, file)), exist_ok=True)
    with open(os.path.join(folder, file), "w") as f:
        json.dump(broken, f)
    return folder


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--work", required=True)
    args = parser.parse_args()
    generated = os.path.join(os.path.dirname(os.path.abspath(args.game)), "generated-assets")
    failures = 0
    for what, file, names, (first, last), expected in CASES:
        out = os.path.join(args.work, "out")
        env = dict(os.environ, BUSYOFFICE_ASSETS=":".join(
            [broken_assets(args.work, file, names), os.path.join(ROOT, "assets"), generated]))
        run = subprocess.run([AUTOPLAY, "--game", args.game, "--from", str(first), "--to", str(last), "--out", out],
                             env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        verdict = run.stdout.strip().splitlines()[-1] if run.stdout.strip() else ""
        picture = os.path.join(out, f"level-{first}.png")
        problems = [p for p, bad in [("it did not fail", run.returncode != 1),
                                     (f"it does not say {expected!r}", expected not in verdict),
                                     ("no last screen beside the log", not os.path.isfile(picture))] if bad]
        print(f"{'FAIL' if problems else 'ok  '}  without {what}: {verdict}")
        for problem in problems:
            print(f"      {problem}")
        failures += bool(problems)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
