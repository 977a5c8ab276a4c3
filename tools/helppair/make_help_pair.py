#!/usr/bin/env python3
"""Writes a help-file pair (BASE.num, BASE.hlp) from its text source.

The index BASE.num holds 28-character records (record k describes entry k: first and last line
as 2I4, the picture's metafile name in 12 characters, the window as 4I2); the text BASE.hlp
holds 78-character lines. Both are direct-access files without line ends, in code page 850.

usage: make_help_pair.py SOURCE BASE
"""
import sys


def main():
    source, base = sys.argv[1], sys.argv[2]
    entries = {}
    current = None
    for raw in open(source, encoding="utf-8").read().splitlines():
        if raw.startswith("#"):
            continue
        line = raw
        if line.startswith("@"):
            parts = line[1:].split()
            window = [int(p) for p in parts[1:]] or [3, 16, 76]
            current = [window, []]
            entries[int(parts[0])] = current
        elif current is not None:
            current[1].append(line)
    lines = []
    index = []
    for n in range(1, max(entries) + 1):
        if n not in entries:
            index.append(" " * 28)
            continue
        (col, row, width), text = entries[n]
        first = len(lines) + 1
        lines.extend(text)
        last = len(lines)
        index.append("%4d%4d%-12s%2d%2d%2d%2d" % (first, last, "", col, row, width, len(text)))
    for n, ((col, row, width), text) in entries.items():
        for t in text:
            assert len(t) <= width, (n, t)
    with open(base + ".num", "wb") as f:
        f.write("".join(index).encode("cp850"))
    with open(base + ".hlp", "wb") as f:
        f.write("".join(t.ljust(78) for t in lines).encode("cp850"))


if __name__ == "__main__":
    main()
