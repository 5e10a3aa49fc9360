#!/usr/bin/env python3
"""Peak memory and time of every output of `qorvex analyse`, against the
bound of four times the source plus 100 MB.

For each input it runs the plain tables and then each other output once
warm-up and twice measured (the lower time, the higher peak), files written
with -o into a scratch folder beside the input. MB are 10^6 bytes.

usage: output_memory.py QORVEX NAME=DIR...
"""
import os
import sys

from paired_runs import load, run, source_bytes


def main():
    qorvex, inputs = sys.argv[1], sys.argv[2:]
    print("%d cores; %s" % (len(os.sched_getaffinity(0)), load()))
    missed = 0
    for spec in inputs:
        name, folder = spec.split("=", 1)
        vbp = os.path.join(folder, "Generated.vbp")
        size = source_bytes(folder)
        bound = 4 * size + 100e6
        scratch = os.path.join(folder, "..", name + "-outputs")
        os.makedirs(scratch, exist_ok=True)
        out = lambda file: os.path.join(scratch, file)
        run([qorvex, "analyse", "-q", "-o", os.devnull, "--save-baseline", out("base.json"), vbp])
        limits = ["--limit", "McCabe=2,LOC=5"]
        outputs = [
            ("tsv", ["--format", "tsv"]),
            ("json", ["--format", "json", "-o", out("tables.json")]),
            ("text", ["--format", "text"]),
            ("html", ["--format", "html", "-o", out("report.html")]),
            ("--references", ["--references"]),
            ("--references tsv", ["--references", "--format", "tsv"]),
            ("--references json", ["--references", "--format", "json", "-o", out("refs.json")]),
            ("--coupling-matrix", ["--coupling-matrix"]),
            ("--save-baseline", ["-o", os.devnull, "--save-baseline", out("new.json")]),
            ("--baseline, limits", ["--format", "tsv", "--baseline", out("base.json")] + limits),
            ("--baseline json", ["--format", "json", "-o", out("held.json"), "--baseline",
                                 out("base.json")] + limits),
            ("sarif, limits", ["--format", "sarif", "-o", out("run.sarif")] + limits),
        ]
        print("\n== %s: %.1f MB of source, bound %.0f MB (%s)" % (
            name, size / 1e6, bound / 1e6, load()))
        plain = None
        for label, extra in outputs:
            command = [qorvex, "analyse", "-q"] + extra + [vbp]
            run(command)
            runs = [run(command) for _ in range(2)]
            seconds = min(s for s, _ in runs)
            peak = max(kb for _, kb in runs) * 1024
            plain = plain or seconds
            met = peak <= bound
            missed += 0 if met else 1
            print("  %-20s %7.3f s (%.2f x tsv)  peak %6.0f MB = %.2f x source  %s" % (
                label, seconds, seconds / plain, peak / 1e6, peak / size,
                "within" if met else "OVER by %.0f MB" % ((peak - bound) / 1e6)))
        for file in os.listdir(scratch):
            os.remove(os.path.join(scratch, file))
        os.rmdir(scratch)
    print("\n%s" % ("every output within the bound" if missed == 0 else
                    "%d outputs over the bound" % missed))


if __name__ == "__main__":
    main()
