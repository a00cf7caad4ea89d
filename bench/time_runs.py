#!/usr/bin/env python3
"""Times a command as a whole process over several runs, after one warm-up,
and prints the minimum, median and maximum of its wall time and peak memory;
with --vs it runs a second command in turn with it (A B A B ...) and prints
the ratio A/B pair by pair, so that a comparison holds while the machine's
speed drifts.

  usage: bench/time_runs.py [-n RUNS] [--vs 'COMMAND B'] -- COMMAND A [ARG ...]

Each figure is one line, "label  min  median  max": "A wall s", "A peak MiB",
and with --vs also "B wall s", "B peak MiB" and "A/B wall".
"""
import argparse
import shlex
import statistics
import subprocess
import sys
import tempfile
import time


def run_once(command):
    """Wall seconds and peak resident memory (MiB) of one run of `command`.

    GNU time measures the memory: a child forked from this interpreter would
    count the interpreter's own pages as its peak."""
    with tempfile.NamedTemporaryFile("r") as peak:
        start = time.perf_counter()
        subprocess.run(["/usr/bin/time", "-f", "%M", "-o", peak.name] + command,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
        wall = time.perf_counter() - start
        return wall, int(peak.read().split()[-1]) / 1024.0  # GNU time gives KiB


def print_figure(label, values):
    print(f"{label:<12} {min(values):10.4f} {statistics.median(values):10.4f} {max(values):10.4f}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("-n", type=int, default=5, help="counted runs of each command")
    parser.add_argument("--vs", help="a second command, split as a shell splits words")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    command_a = args.command[1:] if args.command[:1] == ["--"] else args.command
    if not command_a or args.n < 1:
        parser.error("a command to time and at least one run")
    commands = {"A": command_a}
    if args.vs:
        commands["B"] = shlex.split(args.vs)
    for command in commands.values():
        run_once(command)  # warm-up: caches, the page cache of the inputs
    figures = {name: ([], []) for name in commands}
    for _ in range(args.n):
        for name, command in commands.items():
            wall, peak = run_once(command)
            figures[name][0].append(wall)
            figures[name][1].append(peak)
    for name, (walls, peaks) in figures.items():
        print_figure(f"{name} wall s", walls)
        print_figure(f"{name} peak MiB", peaks)
    if "B" in figures:
        print_figure("A/B wall", [a / b for a, b in zip(figures["A"][0], figures["B"][0])])


if __name__ == "__main__":
    sys.exit(main())
