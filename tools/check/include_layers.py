#!/usr/bin/env python3
"""The include check: which folder may include which.

The tree's layers, lowest first (a folder includes only its own layer's
files and the layers below it):

  common/        shared helpers (bytes, HTTP)
  platform/      the stand-in for the handheld's and the desktop's services
  game/ scorelib/ desktop/   the programs, written against the platform
  server/        the stand-in score server (uses the score library's formats)
  tools/         the device tool and the asset pipeline
  tests/         the tests (and their kits)
  bench/ fuzz/   benchmarks and fuzz programs (may use the tests' kits)

Inside game/, lowest first; each may include only the ones listed for it:

  game/media     data file, streams, pictures, fonts, sound
  game/world     vector and angle maths, the hole's model and its readers,
                 the ground query
  game/render    the software renderer: draws the world
  game/services  what the screens use: display, keys, pacing, settings,
                 text entry, media hooks, the screen switch, error boxes
  game/records   the game folder, course files, saved games, scores
  game/golf      the ball, the hole, swing, round and computer players
  game/screens   the screens and their controls
  game/app       the top: the screen table's rows, start-up, main loop

game/golf never includes game/render, game/services or game/screens, nor
the platform's window and dialog headers. Inside game/, at every depth, no
two folders include each other.

Usage: include_layers.py SOURCE_DIR. Prints every broken rule; exit 1 when any.
"""
import os
import re
import sys

TOP_RANK = {"common": 0, "platform": 1, "game": 2, "scorelib": 2, "desktop": 2, "server": 3, "tools": 4,
            "tests": 5, "bench": 6, "fuzz": 6}

BASE = {"common", "platform"}
GAME_ALLOWED = {
    "game/media": BASE,
    "game/world": BASE | {"game/media"},
    "game/render": BASE | {"game/media", "game/world"},
    "game/services": BASE | {"game/media"},
    "game/records": BASE | {"game/media", "game/services"},
    "game/golf": BASE | {"game/media", "game/world", "game/records"},
    "game/screens": BASE | {"game/media", "game/world", "game/render", "game/services", "game/records", "game/golf"},
    "game/app": BASE | {"game/media", "game/world", "game/render", "game/services", "game/records", "game/golf",
                        "game/screens"},
}
# Headers game/golf keeps away from: windows, dialogs and message boxes.
GOLF_FORBIDDEN_PLATFORM = ("platform/ce/window/", "platform/ce/msgbox.h", "platform/desktop_ui/")

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCE_ENDINGS = (".h", ".hpp", ".c", ".cc", ".cpp")


def includes(root):
    """(file, included path) for every quoted include that names a file of the tree."""
    for top in TOP_RANK:
        for folder, _, names in os.walk(os.path.join(root, top)):
            for name in sorted(names):
                if not name.endswith(SOURCE_ENDINGS):
                    continue
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    for line in f:
                        m = INCLUDE.match(line)
                        if m and os.path.isfile(os.path.join(root, m.group(1))):
                            yield os.path.relpath(path, root), m.group(1)


def game_layer(path):
    parts = path.split("/")
    return "/".join(parts[:2]) if parts[0] == "game" and len(parts) > 2 else None


def broken_rules(edges):
    problems = []
    folder_edges = set()
    for source, target in edges:
        top_s, top_t = source.split("/")[0], target.split("/")[0]
        if TOP_RANK[top_t] > TOP_RANK[top_s] or (TOP_RANK[top_t] == TOP_RANK[top_s] and top_s != top_t):
            problems.append(f"{source} includes {target}: {top_s}/ may not include {top_t}/")
        layer_s, layer_t = game_layer(source), game_layer(target)
        if layer_s and layer_s in GAME_ALLOWED:
            target_layer = layer_t or top_t
            if target_layer != layer_s and target_layer not in GAME_ALLOWED[layer_s]:
                problems.append(f"{source} includes {target}: {layer_s} may not include {target_layer}")
            if layer_s == "game/golf" and target.startswith(GOLF_FORBIDDEN_PLATFORM):
                problems.append(f"{source} includes {target}: game/golf may not include window or dialog headers")
        if top_s != "game" or top_t != "game":
            continue
        s_dirs, t_dirs = os.path.dirname(source).split("/"), os.path.dirname(target).split("/")
        for depth in range(1, max(len(s_dirs), len(t_dirs)) + 1):
            a, b = "/".join(s_dirs[:depth]), "/".join(t_dirs[:depth])
            if a != b and not (a + "/").startswith(b + "/") and not (b + "/").startswith(a + "/"):
                folder_edges.add((a, b))
    for a, b in sorted(folder_edges):
        if a < b and (b, a) in folder_edges:
            problems.append(f"{a} and {b} include each other")
    return problems


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-1])
        return 2
    problems = broken_rules(list(includes(sys.argv[1])))
    for p in problems:
        print(p)
    print(f"include check: {len(problems)} broken rule(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
