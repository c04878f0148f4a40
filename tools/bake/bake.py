#!/usr/bin/env python3
"""Gathers data/ and the baked art/ into the folder that the game reads. Only what changed is made again."""

import argparse
import hashlib
import importlib
import json
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ART = ROOT / "art"
DATA = ROOT / "data"

PIXELS_PER_UNIT = 2
# Reading a picture at its full size holds a frame up, so all but the smallest are baked at lesser scales too: the one
# that most windows need, and for the largest one to show while another is being read. Scale: least area, in units.
REDUCTIONS = {1: 10_000, 0.25: 150_000}
PICTURE_INDEX = "pictures.txt"


class BakeError(Exception):
    pass


def run(command, stdin=None):
    """Runs a tool and returns what it printed; a failure carries the tool's own complaint."""
    result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    if result.returncode != 0:
        raise BakeError(f"{command[0]}: {(result.stderr or result.stdout).decode(errors='replace').strip()}")
    return result.stdout


class Plan:
    """Every file that the game needs: its path, a digest of its source, and how to make it."""

    # For makers that call a tool of their own.
    run = staticmethod(run)

    def __init__(self):
        self.files = {}
        self.picture_rows = []

    def file(self, path, source, make):
        """`make(target)` writes the file; it runs only when the bytes of `source` have changed."""
        if path in self.files:
            raise BakeError(f"{path} is made twice")
        self.files[path] = (hashlib.sha1(source).hexdigest(), make)

    def copy(self, path, content):
        self.file(path, content, lambda target: target.write_bytes(content))

    def text(self, path, text):
        self.copy(path, text.encode())

    def picture(self, name, svg):
        root = re.search(r"<svg\b[^>]*>", svg)
        attributes = dict(re.findall(r'([\w-]+)="([^"]*)"', root[0])) if root else {}
        if "width" not in attributes or "height" not in attributes:
            raise BakeError(f"{name}: the <svg> needs a width and a height")
        borders = attributes.get("data-slice", "0 0 0 0")
        width, height = attributes["width"], attributes["height"]
        reductions = [scale for scale, area in REDUCTIONS.items() if float(width) * float(height) >= area]
        self.picture_rows.append(" ".join([name, width, height, borders, *map(str, reductions)]) + "\n")
        self.png(f"{name}.png", svg.encode(), PIXELS_PER_UNIT)
        for scale in reductions:
            self.png(f"{name}@{scale}.png", svg.encode(), scale)

    def png(self, path, svg, scale):
        self.file(path, svg, lambda target: run(["rsvg-convert", "--zoom", scale, "--output", target], svg))


def plan_data(plan, definitions):
    """Copies data/. In a file that ends in .in, each @name@ becomes the value that the build gave it."""
    for source in sorted(path for path in DATA.rglob("*") if path.is_file()):
        path = source.relative_to(DATA)
        if path.suffix == ".in":
            text = re.sub(r"@(\w+)@", lambda match: definitions[match[1]], source.read_text(encoding="utf-8"))
            plan.text(str(path.with_suffix("")), text)
        else:
            plan.copy(str(path), source.read_bytes())


def plan_art(plan):
    for source in sorted(ART.rglob("*.svg")):
        plan.picture(str(source.relative_to(ART).with_suffix("")), source.read_text(encoding="utf-8"))

    sys.path.insert(0, str(ART))
    for source in sorted(ART.rglob("make_*.py")):
        name = ".".join(source.relative_to(ART).with_suffix("").parts)
        importlib.import_module(name).make(plan)

    plan.text(PICTURE_INDEX, "".join(sorted(plan.picture_rows)))


def bake(plan, out, ledger_path):
    ledger = json.loads(ledger_path.read_text()) if ledger_path.exists() else {}
    for path in ledger.keys() - plan.files.keys():
        (out / path).unlink(missing_ok=True)
        del ledger[path]

    def make_file(path):
        digest, make = plan.files[path]
        target = out / path
        target.parent.mkdir(parents=True, exist_ok=True)
        ledger.pop(path, None)
        try:
            make(target)
        except BakeError as error:
            raise BakeError(f"{path}: {error}") from None
        ledger[path] = digest

    stale = [path for path, (digest, _) in plan.files.items() if ledger.get(path) != digest or not (out / path).exists()]
    try:
        with ThreadPoolExecutor(os.cpu_count()) as pool:
            list(pool.map(make_file, stale))
    finally:
        ledger_path.write_text(json.dumps(ledger))
    return len(stale)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the folder that the game reads")
    parser.add_argument("--define", action="append", default=[], metavar="NAME=VALUE", help="a value for .in files")
    arguments = parser.parse_args()

    sys.dont_write_bytecode = True
    arguments.out.mkdir(parents=True, exist_ok=True)
    try:
        plan = Plan()
        plan_data(plan, {"releaseBuild": "true"} | dict(pair.split("=", 1) for pair in arguments.define))
        plan_art(plan)
        count = bake(plan, arguments.out, arguments.out.with_suffix(".ledger"))
    except BakeError as error:
        sys.exit(f"bake: {error}")
    if count:
        print(f"Baked {count} of {len(plan.files)} files")


if __name__ == "__main__":
    main()
