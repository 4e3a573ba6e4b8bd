#!/usr/bin/env python3
"""Runs every benchmark beside its floor and prints the ratios.

Each figure and its floor run interleaved in the same process run, so the
noise of a shared machine hits both; the ratio of each pair is what counts.
Prints, per figure: the median time of the figure and of its floor, the
median ratio and the range of the ratios, and the goal.
"""
import json
import os
import statistics
import subprocess
import sys
import time

BUILD = sys.argv[1] if len(sys.argv) > 1 else "build/bench"
REPETITIONS = 15
PROCESS_RUNS = 21

# name prefix in the benchmark binaries, binary, goal
IN_PROCESS = [
    ("Generation", "bench_engine", 1.5, "GenerateSets + 100 SetLines vs bare re-seed-and-draw steps"),
    ("GenerateClick", "bench_window", 1.5, '"Generate!" click to 100 lines vs 100 strings into a list'),
    ("Search", "bench_engine", 3.0, "SearchSets with report vs bare 100x6x7 comparisons"),
    ("Save", "bench_engine", 2.0, "WriteSetsFile safe replace vs one write + same durability calls"),
]


def run_benchmarks(binary):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    out = subprocess.run(
        [os.path.join(BUILD, "bench", binary),
         f"--benchmark_repetitions={REPETITIONS}",
         "--benchmark_enable_random_interleaving=true",
         "--benchmark_min_time=0.2",
         "--benchmark_format=json"],
        check=True, capture_output=True, text=True, env=env).stdout
    runs = {}
    for entry in json.loads(out)["benchmarks"]:
        if entry.get("run_type") != "iteration":
            continue
        runs.setdefault(entry["run_name"].split("/")[0], []).append(entry["real_time"] * unit(entry["time_unit"]))
    return runs


def unit(name):
    return {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[name]


def process_pair(command, floor_command):
    """Alternates the two commands; returns (times, floor_times, rss, floor_rss)."""
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    results = {0: ([], []), 1: ([], [])}
    for _ in range(PROCESS_RUNS):
        for which, cmd in ((0, command), (1, floor_command)):
            start = time.perf_counter()
            child = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            _, status, usage = os.wait4(child.pid, 0)
            elapsed = time.perf_counter() - start
            if status != 0:
                sys.exit(f"{cmd[0]} failed with status {status}")
            results[which][0].append(elapsed)
            results[which][1].append(usage.ru_maxrss * 1024)
    return results[0][0], results[1][0], results[0][1], results[1][1]


def show(label, measured, floor, goal, unit_name, scale, what):
    ratios = [m / f for m, f in zip(measured, floor)]
    median = statistics.median(ratios)
    verdict = "ok" if median <= goal else "MISSES GOAL"
    print(f"{label:<14} {statistics.median(measured) * scale:>10.2f} {unit_name:<3}"
          f" {statistics.median(floor) * scale:>10.2f} {unit_name:<3}"
          f" {median:>6.2f}x  [{min(ratios):.2f}..{max(ratios):.2f}]  <= {goal:<4} {verdict}")
    print(f"{'':<14} {what}")


def main():
    print(f"{'figure':<14} {'measured':>14} {'floor':>14} {'ratio':>7}  [range]        goal")
    cache = {}
    for prefix, binary, goal, what in IN_PROCESS:
        if binary not in cache:
            cache[binary] = run_benchmarks(binary)
        runs = cache[binary]
        measured, floor = runs.get(prefix + "_measured"), runs.get(prefix + "_floor")
        if not measured or not floor:
            print(f"{prefix:<14} (not built)")
            continue
        show(prefix, measured, floor, goal, "us", 1e6, what)

    probe = os.path.join(BUILD, "bench", "bench_startup_probe")
    minimal = os.path.join(BUILD, "bench", "bench_minimal_qt")
    times, floor_times, _, _ = process_pair([probe], [minimal])
    show("Start-up", times, floor_times, 1.15, "ms", 1e3,
         "process start to main window shown and idle vs minimal Qt window with tabs")
    _, _, rss, floor_rss = process_pair([probe, "--generate"], [minimal])
    show("Memory", rss, floor_rss, 1.2, "MiB", 1 / 2**20,
         "peak resident memory after a generation run vs the same minimal Qt window")


if __name__ == "__main__":
    main()
