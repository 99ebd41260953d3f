#!/usr/bin/env python3
"""Mutation testing: do the tests notice when a rule changes?

Changes one numeric constant, comparison or arithmetic operator at a time in
the named sources, rebuilds only the named test programs (one object
recompiled, the programs relinked) and runs them. A mutant the tests let
pass "survives" and is reported with its file:line; every survivor is a rule
no test pins (or, now and then, a change that makes no difference).

The work happens in a scratch copy of the source tree with its own build
folder (build-mutate/ by default), so the working tree is never touched and
an interrupted run leaves nothing behind but the scratch copy.

    tools/mutate/mutate.py --files game/golf/ball --tests test_golf_ball
    make mutate FILES=game/golf/ball TESTS=test_golf_ball [MUTATE_SAMPLE=60]
"""

import argparse
import collections
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import time

SOURCE_SUFFIXES = (".cpp", ".cc", ".h")

# Spaced binary operators (the tree is clang-formatted, so a binary operator
# has a blank on each side; unary minus, pointers, references and template
# brackets do not) and what each becomes.
OPERATORS = [
    ("<=", "<"), (">=", ">"), ("==", "!="), ("!=", "=="), ("<", "<="), (">", ">="),
    ("+=", "-="), ("-=", "+="), ("*=", "/="), ("/=", "*="),
    ("+", "-"), ("-", "+"), ("*", "/"), ("/", "*"),
]
OPERATOR_RE = re.compile(r"(?<= )(<=|>=|==|!=|\+=|-=|\*=|/=|<|>|\+|-|\*|/)(?= )")
# A number standing alone: not part of a name, not an exponent's digits.
NUMBER_RE = re.compile(r"(?<![\w.])(\d+\.\d*(?:[eE][-+]?\d+)?f?|\d+(?:[eE][-+]?\d+)f?|\d+f|\d+)(?![\w.])")

Mutant = collections.namedtuple("Mutant", "path line col old new")


def code_spans(line, in_block):
    """Yields (start, end) of the parts of a line that are code, not
    comments or string/character literals; returns the block state."""
    spans, i, start, n = [], 0, 0, len(line)
    while i < n:
        if in_block:
            end = line.find("*/", i)
            if end < 0:
                return spans, True
            i = start = end + 2
            in_block = False
            continue
        two = line[i:i + 2]
        if two == "//":
            break
        if two == "/*":
            spans.append((start, i))
            in_block = True
            i += 2
            continue
        if line[i] in "\"'":
            spans.append((start, i))
            quote, i = line[i], i + 1
            while i < n and line[i] != quote:
                i += 2 if line[i] == "\\" else 1
            i += 1
            start = i
            continue
        i += 1
    if not in_block:
        spans.append((start, min(i, n)))
    return spans, in_block


def bump_number(text):
    """The mutated form of a numeric literal: integers + 1, other numbers
    doubled (0 becomes 1)."""
    suffix = "f" if text.endswith("f") and not text.startswith("0x") else ""
    body = text[:-1] if suffix else text
    if re.fullmatch(r"\d+", body):
        return str(int(body) + 1) + suffix
    value = float(body)
    return repr(value * 2 if value != 0 else 1.0) + suffix


def find_mutants(root, path):
    mutants, in_block = [], False
    with open(os.path.join(root, path), encoding="utf-8") as f:
        lines = f.read().split("\n")
    for number, line in enumerate(lines, 1):
        stripped = line.lstrip()
        if stripped.startswith("#") and not in_block:
            continue
        spans, in_block = code_spans(line, in_block)
        for a, b in spans:
            code = line[a:b]
            if "static_assert" in code or "alignas" in code:
                continue
            for m in NUMBER_RE.finditer(code):
                mutants.append(Mutant(path, number, a + m.start(), m.group(0), bump_number(m.group(0))))
            for m in OPERATOR_RE.finditer(code):
                mutants.append(Mutant(path, number, a + m.start(), m.group(0), dict(OPERATORS)[m.group(0)]))
    return mutants


def apply(text, mutant):
    lines = text.split("\n")
    line = lines[mutant.line - 1]
    assert line[mutant.col:mutant.col + len(mutant.old)] == mutant.old
    lines[mutant.line - 1] = line[:mutant.col] + mutant.new + line[mutant.col + len(mutant.old):]
    return "\n".join(lines)


def listed_sources(repo, names):
    out = []
    for name in names:
        full = os.path.join(repo, name)
        if os.path.isdir(full):
            for base, _, files in os.walk(full):
                out += [os.path.relpath(os.path.join(base, f), repo) for f in sorted(files) if f.endswith(SOURCE_SUFFIXES)]
        elif os.path.isfile(full):
            out.append(name)
        else:
            sys.exit(f"mutate: no such file or folder: {name}")
    return sorted(set(out))


def sync_scratch(repo, scratch):
    """Copies the tracked and new files of the working tree into the
    scratch tree, only those that differ (the scratch build stays warm)."""
    files = subprocess.run(["git", "-C", repo, "ls-files", "-co", "--exclude-standard", "-z"],
                           check=True, capture_output=True).stdout.decode().split("\0")
    copied = 0
    for rel in filter(None, files):
        src, dst = os.path.join(repo, rel), os.path.join(scratch, rel)
        if not os.path.isfile(src):
            continue
        if os.path.isfile(dst) and os.path.getsize(dst) == os.path.getsize(src):
            with open(src, "rb") as a, open(dst, "rb") as b:
                if a.read() == b.read():
                    continue
        os.makedirs(os.path.dirname(dst), exist_ok=True)
        shutil.copy(src, dst)  # a new time, so the build sees the change
        copied += 1
    return copied


def run(cmd, timeout=None, **kw):
    try:
        return subprocess.run(cmd, capture_output=True, timeout=timeout, **kw).returncode
    except subprocess.TimeoutExpired:
        return "timeout"


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--files", nargs="+", required=True, help="source files or folders to mutate")
    p.add_argument("--tests", nargs="+", required=True, help="test programs (ctest names) that should notice")
    p.add_argument("--work", default="build-mutate", help="scratch folder (source copy and build)")
    p.add_argument("--sample", type=int, default=0, help="try this many mutants, drawn at random (0: all)")
    p.add_argument("--seed", type=int, default=1, help="seed of the sample")
    p.add_argument("--max-seconds", type=float, default=3600, help="stop after this long; the report says so")
    p.add_argument("--jobs", type=int, default=2)
    p.add_argument("--report", help="also write the report to this file")
    p.add_argument("--baseline-filter",
                   help="a GoogleTest filter naming the older tests (e.g. '-NewSuite.*'): each mutant the tests "
                        "kill is also run against those alone, and both kill rates are reported")
    p.add_argument("--no-sync", action="store_true",
                   help="keep the scratch copy as it is (e.g. to measure the tests of an earlier run)")
    a = p.parse_args()

    # Stopped from outside, the scratch copy still gets its files back.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("mutate: stopped"))
    repo = subprocess.run(["git", "rev-parse", "--show-toplevel"], check=True, capture_output=True,
                          text=True).stdout.strip()
    work = os.path.abspath(os.path.join(repo, a.work))
    scratch, build = os.path.join(work, "src"), os.path.join(work, "build")
    start = time.monotonic()

    if a.no_sync and os.path.isdir(scratch):
        print(f"mutate: scratch copy in {work} kept as it is", flush=True)
    else:
        print(f"mutate: scratch copy in {work}: {sync_scratch(repo, scratch)} files copied", flush=True)
    if not os.path.exists(os.path.join(build, "build.ninja")):
        # -O1 without debug information: quick to compile, quick to run.
        if run(["cmake", "-S", scratch, "-B", build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
                "-DCMAKE_CXX_FLAGS_RELEASE=-O1", "-DCMAKE_C_FLAGS_RELEASE=-O1"]) != 0:
            sys.exit("mutate: configuring the scratch build failed")
    ninja = ["ninja", "-C", build, f"-j{a.jobs}"] + a.tests
    if subprocess.run(ninja, capture_output=True).returncode != 0:
        sys.exit("mutate: the test programs do not build unchanged: " + " ".join(ninja))
    ctest = ["ctest", "--test-dir", build, "--stop-on-failure", "-R", "^(" + "|".join(map(re.escape, a.tests)) + ")$"]
    t0 = time.monotonic()
    if run(ctest, timeout=1800) != 0:
        sys.exit("mutate: the tests fail without any change: " + " ".join(ctest))
    baseline = time.monotonic() - t0
    timeout = 3 * baseline + 10

    sources = listed_sources(repo, a.files)
    mutants = [m for s in sources for m in find_mutants(scratch, s)]
    total_sites = len(mutants)
    if a.sample and a.sample < len(mutants):
        mutants = sorted(random.Random(a.seed).sample(mutants, a.sample), key=lambda m: (m.path, m.line, m.col))
    print(f"mutate: {total_sites} mutants in {len(sources)} files; trying {len(mutants)}; "
          f"tests take {baseline:.1f} s unchanged", flush=True)

    results = []  # (mutant, outcome) outcome: killed / survived / unbuilt
    baseline_kills = set()  # indices of mutants the baseline tests alone kill
    originals = {}
    stopped_early = False
    try:
        for i, m in enumerate(mutants):
            if time.monotonic() - start > a.max_seconds:
                stopped_early = True
                break
            target = os.path.join(scratch, m.path)
            if m.path not in originals:
                with open(target, encoding="utf-8") as f:
                    originals[m.path] = f.read()
            with open(target, "w", encoding="utf-8") as f:
                f.write(apply(originals[m.path], m))
            baseline_killed = False
            if subprocess.run(ninja, capture_output=True).returncode != 0:
                outcome = "unbuilt"
            else:
                r = run(ctest, timeout=timeout)
                outcome = "killed" if r != 0 else "survived"
                if outcome == "killed" and a.baseline_filter:
                    env = dict(os.environ, GTEST_FILTER=a.baseline_filter)
                    baseline_killed = run(ctest, timeout=timeout, env=env) != 0
            if baseline_killed:
                baseline_kills.add(i)
            with open(target, "w", encoding="utf-8") as f:
                f.write(originals[m.path])
            results.append((m, outcome))
            if outcome == "survived":
                print(f"  survived {m.path}:{m.line}: {m.old} -> {m.new}", flush=True)
            if (i + 1) % 20 == 0:
                print(f"mutate: {i + 1}/{len(mutants)} tried, {time.monotonic() - start:.0f} s", flush=True)
    finally:
        for path, text in originals.items():
            with open(os.path.join(scratch, path), "w", encoding="utf-8") as f:
                f.write(text)

    lines = []
    folders = collections.OrderedDict()
    for m, outcome in results:
        folders.setdefault(os.path.dirname(m.path), collections.Counter())[outcome] += 1
    lines.append("surviving mutants:")
    lines += [f"  {m.path}:{m.line}: {m.old} -> {m.new}" for m, o in results if o == "survived"]
    lines.append("per folder (killed / built mutants; unbuilt ones do not count):")
    all_killed = all_built = 0
    for folder, c in folders.items():
        built = c["killed"] + c["survived"]
        all_killed, all_built = all_killed + c["killed"], all_built + built
        rate = 100.0 * c["killed"] / built if built else 0
        lines.append(f"  {folder}: {c['killed']}/{built} killed ({rate:.0f}%), {c['unbuilt']} did not build")
    if a.baseline_filter:
        lines.append(f"the tests of the filter {a.baseline_filter!r} alone:")
        for folder in folders:
            idx = [i for i, (m, o) in enumerate(results) if os.path.dirname(m.path) == folder and o != "unbuilt"]
            k = sum(1 for i in idx if i in baseline_kills)
            lines.append(f"  {folder}: {k}/{len(idx)} killed ({100.0 * k / len(idx) if idx else 0:.0f}%)")
    rate = 100.0 * all_killed / all_built if all_built else 0
    lines.append(f"total: {all_killed}/{all_built} killed ({rate:.0f}%) of {total_sites} mutants"
                 f"{' (sampled)' if len(mutants) < total_sites else ''}"
                 f"{'; stopped at the time limit' if stopped_early else ''}; {time.monotonic() - start:.0f} s")
    report = "\n".join(lines)
    print(report)
    if a.report:
        with open(a.report, "w") as f:
            f.write(report + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
