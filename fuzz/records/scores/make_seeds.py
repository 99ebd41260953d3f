#!/usr/bin/env python3
"""Writes the combined seeds of fuzz_records_scores into script_seeds/: a
header, the two score files (from seeds/) and a script of operations
(score_script.cpp). Run it again when the script's operations change."""
import os
import struct

here = os.path.dirname(os.path.abspath(__file__))
course = open(os.path.join(here, 'seeds', 'meadow.sco'), 'rb').read()
overall = open(os.path.join(here, 'seeds', 'golfscore.sco'), 'rb').read()
NO_FILE = 0xFFFF


def header(course_len, overall_len, par=72, network_user=True):
    return struct.pack('<HHBB', course_len, overall_len, par, 1 if network_user else 0)


def fixed(i):  # Ann, ANN, Maximilian Longname, Maximilian Long, ""
    return bytes([0, i])


def from_history(i):
    return bytes([1, i])


def from_best(i):
    return bytes([2, i])


def from_drives(i):
    return bytes([3, i])


def spelled(text):
    return bytes([4, len(text)]) + text.encode('utf-16-le')


def w(v):
    return struct.pack('<H', v)


def add_history(name, total): return b'\x00' + name + w(total)
def look_up(name): return b'\x01' + name + w(0)
def best_round(name, total): return b'\x02' + name + w(total)
def drive(name, yards): return b'\x03' + name + w(yards)
def insert(which, name, value): return b'\x04' + bytes([which]) + name + struct.pack('<i', value)
def save(overall_file): return b'\x05' + bytes([1 if overall_file else 0])
def player(i, name, kind, profile=0): return b'\x06' + bytes([i]) + name + bytes([kind, profile])
def hole(h, name, strokes): return b'\x07' + bytes([h]) + name + bytes([strokes])
def commit(): return b'\x08'
def rank(n): return b'\x09' + bytes([n])
def draw(x, y, n): return b'\x0a' + struct.pack('<hh', x, y) + bytes([n])
def minutes(n): return b'\x0b' + w(n)
def block(on): return b'\x0c' + bytes([1 if on else 0])
def pars(values): return b'\x0d' + bytes(values)
def rank_trace(n): return b'\x0e' + bytes([n])
def reset(): return b'\x0f\xa5'


def full_round(names, kinds, strokes):
    s = pars([4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5])
    for i, (n, k) in enumerate(zip(names, kinds)):
        s += player(i, n, k)
    for h in range(18):
        for n, st in zip(names, strokes):
            s += hole(h, n, st + (h % 3))
    return s + rank(len(names)) + rank_trace(len(names)) + commit()


seeds = {
    'both-files-every-operation': header(len(course), len(overall)) + course + overall +
        add_history(fixed(0), 77) + look_up(fixed(1)) + add_history(from_history(3), 81) +
        best_round(fixed(2), 70) + drive(fixed(0), 280) + drive(spelled('Bob'), 320) +
        insert(0, from_best(1), 65) + insert(3, from_drives(0), 450) + minutes(90) +
        draw(0, 0, 4) + draw(100, 250, 5) + save(False) + save(True) + look_up(fixed(3)),
    'course-file-and-a-round': header(len(course), NO_FILE, 72) + course +
        full_round([fixed(0), spelled('Cy'), spelled('Dee')], [0, 1, 2], [4, 5, 3]) +
        draw(10, 10, 4) + save(False),
    'foreign-overall-file': header(NO_FILE, len(overall)) + b'\x78\x56\x34\x12' + overall[4:] +
        drive(fixed(0), 250) + block(True) + drive(fixed(0), 300) + best_round(fixed(0), 60) + save(True),
    'short-course-file-nine-holes': header(100, NO_FILE, 36, False) + course[:100] +
        pars([4, 4, 3, 5, 4, 4, 3, 4, 5] + [0] * 9) + player(0, fixed(0), 0) +
        b''.join(hole(h, fixed(0), 4) for h in range(9)) + commit() + look_up(fixed(0)) +
        draw(0, 0, 4) + reset() + look_up(fixed(0)),
    'full-history-new-names': header(len(course), len(overall)) + course + overall +
        b''.join(minutes(1) + add_history(spelled('N%d' % i), 80 + i % 9) for i in range(52)) +
        look_up(spelled('N0')) + save(False),
    # Once overflowed working out the best rounds against par.
    'damaged-par-high-score-page': header(len(course), NO_FILE) + course[:4] + struct.pack('<I', 0x80000000) +
        course[8:] + draw(0, 0, 4),
}

out = os.path.join(here, 'script_seeds')
os.makedirs(out, exist_ok=True)
for name, data in seeds.items():
    with open(os.path.join(out, name), 'wb') as f:
        f.write(data)
