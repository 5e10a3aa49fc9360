#!/usr/bin/env python3
"""Times `qorvex analyse` beside cloc on the same inputs, paired.

For each input and each thread count (--jobs 1, and one per core) it takes
turns, A-B-A-B in one invocation: cloc, then qorvex right after it (cold:
the first run after another program, whose memory the kernel has to hand
out and zero afresh), then qorvex again (warm). Each line gives the wall
time, the peak resident memory and the ratio to the cloc run just before.
After the rounds come the medians, and then, on the largest input, each
other output against the plain tables. MB are 10^6 bytes.

usage: paired_runs.py QORVEX ROUNDS NAME=DIR...
"""
import os
import statistics
import subprocess
import sys
import time


def run(command):
    """Wall seconds and peak resident KiB of one run; its output is dropped."""
    start = time.perf_counter()
    with open(os.devnull, "wb") as null:
        child = subprocess.Popen(command, stdout=null, stderr=null)
        _, status, usage = os.wait4(child.pid, 0)
    seconds = time.perf_counter() - start
    code = os.waitstatus_to_exitcode(status)
    if code not in (0, 3):  # 3: limits exceeded, still a full run
        raise SystemExit("failed (exit %d): %s" % (code, " ".join(command)))
    return seconds, usage.ru_maxrss


def source_bytes(folder):
    total = 0
    for root, _, files in os.walk(folder):
        for name in files:
            total += os.path.getsize(os.path.join(root, name))
    return total


def load():
    one, five, _ = os.getloadavg()
    return "load average %.1f (1 min), %.1f (5 min)" % (one, five)


def main():
    qorvex, rounds, inputs = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
    cores = len(os.sched_getaffinity(0))
    print("%d cores; %s" % (cores, load()))
    summary = []
    for spec in inputs:
        name, folder = spec.split("=", 1)
        vbp = os.path.join(folder, "Generated.vbp")
        size = source_bytes(folder)
        print("\n== %s: %s, %.1f MB of source" % (name, vbp, size / 1e6))
        for jobs in (1, cores):
            analyse = [qorvex, "analyse", "--format", "tsv", "-q", "--jobs", str(jobs), vbp]
            cloc, cold, warm = [], [], []
            for r in range(rounds):
                c = run(["cloc", "--quiet", folder])
                q1 = run(analyse)
                q2 = run(analyse)
                cloc.append(c)
                cold.append(q1)
                warm.append(q2)
                mb = lambda kb: kb * 1024 / 1e6
                print("  --jobs %-2d round %d: cloc %7.3f s %6.0f MB | cold %7.3f s %6.0f MB"
                      " (%.3f x cloc) | warm %7.3f s %6.0f MB (%.3f x cloc)" % (
                          jobs, r + 1, c[0], mb(c[1]), q1[0], mb(q1[1]), q1[0] / c[0],
                          q2[0], mb(q2[1]), q2[0] / c[0]))
            med = lambda runs: statistics.median(t for t, _ in runs)
            peak = max(kb for _, kb in cold + warm) * 1024
            summary.append((name, jobs, med(cloc), med(cold), med(warm), peak, size))
    print("\n== medians (%s)" % load())
    print("%-12s %5s %9s %9s %9s %8s %8s %9s %10s" % (
        "input", "jobs", "cloc s", "cold s", "warm s", "cold/cl", "warm/cl", "peak MB",
        "peak/src"))
    for name, jobs, c, q1, q2, peak, size in summary:
        print("%-12s %5d %9.3f %9.3f %9.3f %8.3f %8.3f %9.0f %10.2f" % (
            name, jobs, c, q1, q2, q1 / c, q2 / c, peak / 1e6, peak / size))
    # Growth from 1M to 10M lines, on all cores.
    by_name = {s[0]: s for s in summary if s[1] == cores}
    if "1M" in by_name and "10M" in by_name:
        small, large = by_name["1M"], by_name["10M"]
        print("growth 1M -> 10M on all cores: cold %.1f x, warm %.1f x" % (
            large[3] / small[3], large[4] / small[4]))

    # The other outputs on the largest input, against the plain tables.
    name, folder = inputs[-1].split("=", 1)
    vbp = os.path.join(folder, "Generated.vbp")
    size = source_bytes(folder)
    scratch = os.path.join(folder, "..", "paired-runs-baseline.json")
    run([qorvex, "analyse", "-q", "--save-baseline", scratch, vbp])
    outputs = [
        ("tsv", ["--format", "tsv"]),
        ("--references", ["--references"]),
        ("--coupling-matrix", ["--coupling-matrix"]),
        ("--save-baseline", ["--save-baseline", scratch + ".new"]),
        ("--baseline, limits", ["--baseline", scratch, "--limit", "McCabe=10"]),
        ("sarif, limits", ["--format", "sarif", "--limit", "McCabe=10"]),
    ]
    print("\n== outputs on %s, all cores, warm (%s)" % (name, load()))
    plain = None
    for label, extra in outputs:
        command = [qorvex, "analyse", "-q"] + extra + [vbp]
        run(command)
        seconds, kb = min(run(command) for _ in range(2))
        plain = plain or seconds
        print("  %-20s %7.3f s (%.2f x tsv)  peak %6.0f MB = %.2f x source" % (
            label, seconds, seconds / plain, kb * 1024 / 1e6, kb * 1024 / size))
    for path in (scratch, scratch + ".new"):
        if os.path.exists(path):
            os.remove(path)


if __name__ == "__main__":
    main()
