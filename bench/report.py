#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs every benchmark beside its floor and prints the ratios.

Each figure and its floor run interleaved in the same process run, so the
noise of a shared machine hits both; the ratio of each pair is what counts.
Prints, per figure: the median time of the figure and of its floor, the
median ratio, the range of the ratios and about 95 % bounds of their median,
and the goal. A verdict whose bounds lie on both sides of the goal is marked
"(noise)": a rerun may give the other one.
"""
import json
import os
import shutil
import signal
import statistics
import subprocess
import sys
import time

ARGS = [a for a in sys.argv[1:] if not a.startswith("--")]
OPTIONS = [a for a in sys.argv[1:] if a.startswith("--")]
BUILD = ARGS[0] if ARGS else "build/bench"
REPETITIONS = 15
PROCESS_RUNS = 61
# On the real X server: whole rounds of all the programs, one after another
# in a rotating order; clicks per program start (the first one cold); the
# idle window, long enough to hold the 30 s expiry of Qt's pool threads.
X_ROUNDS = 41
X_CLICKS = 4
X_IDLE_SECONDS = 35
# Rounds of the first pixels alone (no clicks, so each is short): a start-up
# varies by a fifth from one start to the next on a shared machine, and it
# takes this many pairs for a repeated run to give the same verdict.
X_START_ROUNDS = 101
# Instruction counts to the first paint (callgrind): a count varies by well
# under one per cent between starts, so a few rounds are enough.
COUNT_ROUNDS = 3
# The language the translated start-up is measured in.
FRENCH = "fr_FR.UTF-8"
for option in OPTIONS:
    name, _, value = option.partition("=")
    if name == "--x-rounds":
        X_ROUNDS = int(value)
    if name == "--x-start-rounds":
        X_START_ROUNDS = int(value)
    if name == "--x-idle":
        X_IDLE_SECONDS = int(value)
    if name == "--count-rounds":
        COUNT_ROUNDS = int(value)

# name prefix in the benchmark binaries, binary, goal
IN_PROCESS = [
    ("Generation", "bench_engine", 1.5, "GenerateSets + 100 SetLines vs bare re-seed-and-draw steps"),
    ("GenerateClick", "bench_window", 1.5, '"Generate!" click to 100 lines vs 100 strings into a list'),
    ("Search", "bench_engine", 3.0, "SearchSets with report vs bare 100x6x7 comparisons"),
    ("Tickets", "bench_engine", 5.0, "ParseTicketLines + CheckTickets of 10,000 lines vs reading their digits"),
    ("TicketsClick", "bench_window", 3.0, '"Check" of 10,000 lines to table, count and kept file vs the engine part'),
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
    pair = ((0, command), (1, floor_command))
    for run in range(PROCESS_RUNS):
        # Each goes first every other time, so that neither always runs
        # right after the other has warmed the caches.
        for which, cmd in pair if run % 2 == 0 else pair[::-1]:
            start = time.perf_counter()
            child = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            _, status, usage = os.wait4(child.pid, 0)
            elapsed = time.perf_counter() - start
            if status != 0:
                sys.exit(f"{cmd[0]} failed with status {status}")
            results[which][0].append(elapsed)
            results[which][1].append(usage.ru_maxrss * 1024)
    return results[0][0], results[1][0], results[0][1], results[1][1]


def median_bounds(values):
    """About 95 % bounds of the median of `values`, from the order statistics
    alone (the binomial count of values below the median), so that no
    distribution of the noise is assumed."""
    ordered = sorted(values)
    n = len(ordered)
    if n < 6:
        return ordered[0], ordered[-1]
    half_width = 0.98 * n ** 0.5
    low = max(0, int(n / 2 - half_width))
    high = min(n - 1, int(n / 2 + half_width + 0.5))
    return ordered[low], ordered[high]


def verdict(median, bounds, goal):
    """"ok" or "MISSES GOAL" by the median; "(noise)" where the bounds of the
    median lie on both sides of the goal, so that a rerun may say otherwise."""
    if goal is None:
        return ""
    word = "ok" if median <= goal else "MISSES GOAL"
    return word + (" (noise)" if bounds[0] <= goal < bounds[1] else "")


def show(label, measured, floor, goal, unit_name, scale, what):
    ratios = [m / f for m, f in zip(measured, floor)]
    median = statistics.median(ratios)
    bounds = median_bounds(ratios)
    print(f"{label:<14} {statistics.median(measured) * scale:>10.2f} {unit_name:<3}"
          f" {statistics.median(floor) * scale:>10.2f} {unit_name:<3}"
          f" {median:>6.2f}x  [{min(ratios):.2f}..{max(ratios):.2f}]"
          f" median {bounds[0]:.2f}..{bounds[1]:.2f}  <= {goal or '-':<4} {verdict(median, bounds, goal)}")
    print(f"{'':<14} {what}")


class XServer:
    """The private X server this run is on, with one client kept connected."""

    def __enter__(self):
        # Every program runs in a user's English locale, whatever the caller's:
        # in the C locale Qt skips the keyboard's compose table, which costs
        # a million instructions in any Qt program.
        self.env = {k: v for k, v in os.environ.items() if k not in ("LC_ALL", "LC_MESSAGES", "LANGUAGE")}
        self.env["LANG"] = "en_US.UTF-8"
        # A desktop's window manager stays connected; without a client the
        # server would reset each time a program closes.
        self.hold = subprocess.Popen([bench_binary("bench_x_probe"), "--hold"], env=self.env)
        return self

    def __exit__(self, *_):
        self.hold.send_signal(signal.SIGTERM)
        self.hold.wait()

    def language(self, locale):
        """The environment of a user whose locale is `locale`."""
        return dict(self.env, LANG=locale)

    def probe(self, command, options=(), bus=True, words=False, locale=None):
        env = self.language(locale) if locale else self.env
        if not bus:
            env = {k: v for k, v in env.items() if k != "DBUS_SESSION_BUS_ADDRESS"}
        out = subprocess.run([bench_binary("bench_x_probe"), *options, "--", *command],
                             env=env, check=True, capture_output=True, text=True).stdout
        figures = {}
        for line in out.splitlines():
            name, value = line.split()
            figures.setdefault(name, []).append(value if words else float(value))
        return figures


def bench_binary(name):
    return os.path.join(BUILD, "bench", name)


def count_instructions(command, env):
    """Instructions of a whole process run under callgrind, from the loader's
    first one to the exit."""
    run = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null", *command],
                         env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    for line in run.stderr.splitlines():
        if "Collected :" in line:
            return int(line.split(":")[-1])
    sys.exit(f"no instruction count from callgrind for {command[0]}")


def rotating_rounds(runs, rounds):
    """Runs every entry of `runs` once a round, each round in an order shifted by one."""
    kept = {name: [] for name in runs}
    names = list(runs)
    for round_number in range(rounds):
        shift = round_number % len(names)
        for name in names[shift:] + names[:shift]:
            kept[name].append(runs[name]())
    return kept


def x_figures():
    program = [os.path.join(BUILD, "app", "LottoBallix")]
    plain = [bench_binary("bench_plain_qt")]
    minimal = [bench_binary("bench_minimal_qt"), "--stay"]
    with XServer() as x:
        def geometry(command):
            out = subprocess.run(command + ["--probe-geometry"], env=x.env, check=True,
                                 capture_output=True, text=True).stdout
            return out.split()
        clicks = ["--clicks", str(X_CLICKS)]
        program_clicks = clicks + geometry([bench_binary("bench_startup_probe")])
        plain_clicks = clicks + geometry(plain)

        def series(kept, name, figure, pick=lambda values: values[0]):
            return [pick(run[figure]) for run in kept[name]]

        if shutil.which("valgrind"):
            # The program's own start-up as main() runs it, ending after the first paint.
            counts = rotating_rounds({
                "program": lambda: count_instructions([bench_binary("bench_startup_probe"), "--until-painted"], x.env),
                "plain": lambda: count_instructions(plain + ["--until-painted"], x.env),
                "minimal": lambda: count_instructions([bench_binary("bench_minimal_qt"), "--until-painted"], x.env),
                "French": lambda: count_instructions([bench_binary("bench_startup_probe"), "--until-painted"],
                                                     x.language(FRENCH)),
            }, COUNT_ROUNDS)
            show("X instructions", counts["program"], counts["plain"], 1.0, "M", 1e-6,
                 "instructions from process start to the first paint (callgrind) vs the same UI in plain Qt")
            show("X instructions", counts["program"], counts["minimal"], 1.12, "M", 1e-6,
                 "the same vs a minimal Qt window with a tab widget")
            show("X instr. fr", counts["French"], counts["program"], 1.01, "M", 1e-6,
                 "the same, the program in French (its translations and Qt's loaded) vs in English")
        else:
            print(f"{'X instructions':<14} (valgrind is not installed: scripts/install-deps bench)")

        starts = rotating_rounds({
            "program": lambda: x.probe(program),
            "plain": lambda: x.probe(plain),
            "minimal": lambda: x.probe(minimal),
            "no bus": lambda: x.probe(program, bus=False),
            "French": lambda: x.probe(program, locale=FRENCH),
        }, X_START_ROUNDS)
        show("X start-up", series(starts, "program", "first-pixels"), series(starts, "plain", "first-pixels"),
             1.0, "ms", 1e0, "process start to the first pixels (XDamage) vs the same UI in plain Qt")
        show("X start-up", series(starts, "program", "first-pixels"), series(starts, "minimal", "first-pixels"),
             1.12, "ms", 1e0, "the same vs a minimal Qt window with a tab widget")
        show("X no bus", series(starts, "no bus", "first-pixels"), series(starts, "program", "first-pixels"),
             None, "ms", 1e0, "first pixels with no session bus address vs with a session bus")
        show("X French", series(starts, "French", "first-pixels"), series(starts, "program", "first-pixels"),
             1.01, "ms", 1e0, "first pixels of the program in French vs in English")

        clicked = rotating_rounds({
            "program": lambda: x.probe(program, program_clicks),
            "plain": lambda: x.probe(plain, plain_clicks),
        }, X_ROUNDS)
        warm = lambda values: statistics.median(values[1:])
        show("X click", series(clicked, "program", "click"), series(clicked, "plain", "click"),
             1.0, "ms", 1e0, '"Generate!" first click to the last repaint in the list vs the plain Qt UI')
        show("X click warm", series(clicked, "program", "click", warm), series(clicked, "plain", "click", warm),
             1.0, "ms", 1e0, "the same, later clicks (after Ctrl+N), median per start")

        # One after another: a program that ends moves the input focus, which
        # would wake the others.
        wakeups = {}
        for name, command in (("program", program), ("plain", plain), ("minimal", minimal)):
            wakeups[name] = {key: value for key, (value,) in
                             x.probe(command, ["--idle", str(X_IDLE_SECONDS)], words=True).items()}
        print(f"{'X idle':<14} wake-ups over {X_IDLE_SECONDS} s once the window is quiet: "
              + ", ".join(f"{name} {w['idle-wakeups']} ({w['idle-cpu-ticks']} CPU ticks; {w['idle-woken']})"
                          for name, w in wakeups.items())
              + "  goal: 0 for the program")


def x_figures_on_a_private_server():
    """Runs this script again for the X figures, on a private Xvfb with a session bus of its own."""
    with_xvfb = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scripts", "with-xvfb")
    subprocess.run([with_xvfb, "dbus-run-session", "--", sys.executable, os.path.abspath(__file__),
                    BUILD, "--on-private-x", *OPTIONS], check=True)


def main():
    if "--on-private-x" in OPTIONS:
        x_figures()
        return
    if "--x-only" in OPTIONS:
        x_figures_on_a_private_server()
        return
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
    x_figures_on_a_private_server()


if __name__ == "__main__":
    main()
