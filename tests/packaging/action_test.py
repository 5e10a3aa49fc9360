#!/usr/bin/env python3
"""The steps of action.yml run as GitHub runs a composite action's steps.

Each `run:` script goes to a file that `bash --noprofile --norc -eo pipefail`
runs in the workspace, with its `env:` expressions resolved from the inputs,
GITHUB_WORKSPACE, GITHUB_STEP_SUMMARY, GITHUB_OUTPUT (a fresh file per
step), GITHUB_PATH and GITHUB_ACTION_PATH set; a step that fails ends the
action with its status, and the action's outputs are read from the steps'.
The qorvex under test is on PATH, so the install step finds it there.

    action_test.py SOURCE_DIR QORVEX
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

try:
    import yaml
except ImportError:
    print("skipped: python3 has no yaml module (Debian package python3-yaml)")
    sys.exit(77)

EXPRESSION = re.compile(r"\$\{\{\s*([^}]*?)\s*\}\}")


class Action:
    def __init__(self, source_dir):
        self.source_dir = source_dir
        with open(os.path.join(source_dir, "action.yml"), encoding="utf-8") as f:
            self.spec = yaml.safe_load(f)
        if self.spec["runs"]["using"] != "composite":
            raise ValueError("action.yml is not a composite action")

    def run(self, workspace, inputs, path):
        """Runs the steps; returns (status, outputs, summary, log)."""
        unknown = set(inputs) - set(self.spec["inputs"])
        if unknown:
            raise ValueError(f"inputs the action does not declare: {unknown}")
        values = {name: str(inputs.get(name, spec.get("default", "")))
                  for name, spec in self.spec["inputs"].items()}
        runner = tempfile.mkdtemp(prefix="runner-")
        summary = os.path.join(runner, "summary.md")
        github_path = os.path.join(runner, "path")
        open(summary, "w").close()
        open(github_path, "w").close()
        steps, log, status = {}, [], 0
        try:
            for index, step in enumerate(self.spec["runs"]["steps"]):
                if "if" in step or "uses" in step or step.get("shell") != "bash":
                    raise ValueError(f"step {index}: only plain bash run steps are run here")
                context = {"inputs": values, "steps": steps}
                output_file = os.path.join(runner, f"output-{index}")
                open(output_file, "w").close()
                added = [line for line in open(github_path).read().splitlines() if line]
                env = dict(os.environ,
                           PATH=os.pathsep.join(added[::-1] + [path, os.environ["PATH"]]),
                           CI="true", GITHUB_ACTIONS="true",
                           GITHUB_WORKSPACE=workspace, GITHUB_STEP_SUMMARY=summary,
                           GITHUB_OUTPUT=output_file, GITHUB_PATH=github_path,
                           GITHUB_ACTION_PATH=self.source_dir, RUNNER_TEMP=runner)
                for name, value in (step.get("env") or {}).items():
                    env[name] = resolve(str(value), context)
                script = os.path.join(runner, f"step-{index}.sh")
                with open(script, "w") as f:
                    f.write(step["run"])
                done = subprocess.run(["bash", "--noprofile", "--norc", "-eo", "pipefail", script],
                                      cwd=workspace, env=env, capture_output=True, text=True)
                log.append((step["name"], done.returncode, done.stdout, done.stderr))
                if "id" in step:
                    steps[step["id"]] = {"outputs": read_outputs(output_file)}
                if done.returncode != 0:
                    status = done.returncode
                    break
            context = {"inputs": values, "steps": steps}
            outputs = {name: resolve(spec["value"], context)
                       for name, spec in self.spec.get("outputs", {}).items()}
            with open(summary, encoding="utf-8") as f:
                return status, outputs, f.read(), log
        finally:
            shutil.rmtree(runner)


def resolve(text, context):
    """${{ inputs.NAME }} and ${{ steps.ID.outputs.NAME }}; anything else is refused."""
    def value(match):
        parts = match.group(1).split(".")
        if len(parts) == 2 and parts[0] == "inputs":
            return context["inputs"][parts[1]]
        if len(parts) == 4 and parts[0] == "steps" and parts[2] == "outputs":
            return context["steps"].get(parts[1], {}).get("outputs", {}).get(parts[3], "")
        raise ValueError(f"expression not handled here: {match.group(0)}")
    return EXPRESSION.sub(value, text)


def read_outputs(path):
    """NAME=VALUE lines and NAME<<DELIMITER blocks, as GitHub reads GITHUB_OUTPUT."""
    outputs, lines = {}, open(path, encoding="utf-8").read().splitlines()
    while lines:
        line = lines.pop(0)
        if "<<" in line and ("=" not in line or line.index("<<") < line.index("=")):
            name, delimiter = line.split("<<", 1)
            block = []
            while lines[0] != delimiter:
                block.append(lines.pop(0))
            lines.pop(0)
            outputs[name] = "\n".join(block)
        elif line:
            name, value = line.split("=", 1)
            outputs[name] = value
    return outputs


def module(ifs):
    """modMain.Check: McCabe 1 + ifs."""
    text = 'Attribute VB_Name = "modMain"\r\nPublic Function Check(ByVal n As Long) As Long\r\n'
    text += "".join(f"    If n > {i} Then Check = {i}\r\n" for i in range(1, ifs + 1))
    return text + "End Function\r\n"


def scratch_repository(ifs):
    """The project in src/, the limits at the repository's root."""
    workspace = tempfile.mkdtemp(prefix="workspace-")
    os.mkdir(os.path.join(workspace, "src"))
    with open(os.path.join(workspace, "src", "Demo.vbp"), "w", newline="") as f:
        f.write('Type=Exe\r\nModule=modMain; modMain.bas\r\nName="Demo"\r\n')
    with open(os.path.join(workspace, "src", "modMain.bas"), "w", newline="") as f:
        f.write(module(ifs))
    with open(os.path.join(workspace, ".qorvex-limits"), "w") as f:
        f.write("McCabe = 3\n")
    return workspace


def sarif_results(workspace, sarif_file):
    """(ruleId, file, line, baselineState) of each result, the file read as code
    scanning reads it: relative to the repository's root, whatever the
    uriBaseId; one that does not exist there is reported as missing."""
    with open(os.path.join(workspace, sarif_file), encoding="utf-8") as f:
        log = json.load(f)
    results = []
    for run in log["runs"]:
        for result in run.get("results", []):
            location = result["locations"][0]["physicalLocation"]
            uri = location["artifactLocation"]["uri"]
            file = uri if os.path.isfile(os.path.join(workspace, uri)) else "missing: " + uri
            results.append((result["ruleId"], file, location["region"]["startLine"],
                            result.get("baselineState")))
    return results


def main():
    source_dir, qorvex = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    action = Action(source_dir)
    failures = []

    def expect(what, got, expected):
        if got != expected:
            failures.append(f"{what}:\n  got:      {got!r}\n  expected: {expected!r}")

    def direct(workspace, *arguments):
        """qorvex itself, for the reports to equal: (stdout, stderr)."""
        done = subprocess.run([qorvex, "analyse", "--quiet", "--all-projects", *arguments],
                              cwd=workspace, capture_output=True, text=True)
        return done.stdout, done.stderr

    # (name, McCabe - 1, baseline's McCabe - 1, inputs, the summary's options and
    # project, status, SARIF results)
    baseline = ["--baseline", ".qorvex-baseline.json"]
    cases = [
        ("within the limits", 2, None, {}, ["."], 0, []),
        ("a value above its limit", 4, None, {}, ["."], 3,
         [("McCabe", "src/modMain.bas", 2, None)]),
        ("above its limit, no worse than the baseline", 4, 4, {"baseline": ".qorvex-baseline.json"},
         baseline + ["."], 0, [("McCabe", "src/modMain.bas", 2, "unchanged")]),
        ("worse than the baseline, the limits file and the project named", 4, 3,
         {"baseline": ".qorvex-baseline.json", "limits": ".qorvex-limits", "project": "src/Demo.vbp"},
         baseline + ["--limit-file", ".qorvex-limits", "src/Demo.vbp"], 3,
         [("McCabe", "src/modMain.bas", 2, "updated")]),
    ]
    for name, ifs, baseline_ifs, inputs, arguments, status, results in cases:
        workspace = scratch_repository(ifs)
        try:
            if baseline_ifs is not None:
                with open(os.path.join(workspace, "src", "modMain.bas"), "w", newline="") as f:
                    f.write(module(baseline_ifs))
                subprocess.run([qorvex, "analyse", "-q", "--no-limits", "--save-baseline",
                                ".qorvex-baseline.json", "-o", "/dev/null", "src/Demo.vbp"],
                               cwd=workspace, check=True)
                with open(os.path.join(workspace, "src", "modMain.bas"), "w", newline="") as f:
                    f.write(module(ifs))
            got_status, outputs, summary, log = action.run(workspace, inputs, os.path.dirname(qorvex))
            expect(f"{name}: exit status (steps: {log})", got_status, status)
            expect(f"{name}: outputs", outputs, {"sarif-file": "qorvex.sarif", "exit-status": str(status)})
            expect(f"{name}: SARIF results", sarif_results(workspace, "qorvex.sarif"), results)
            expect(f"{name}: job summary", summary,
                   direct(workspace, "--format", "markdown", "--no-timing", *arguments)[0])
        finally:
            shutil.rmtree(workspace)

    # Further formats go beside the SARIF log; an unknown one fails the step
    # with qorvex's usage status, after the SARIF log and the summary.
    workspace = scratch_repository(4)
    try:
        status, outputs, summary, _ = action.run(workspace, {"formats": "json checkstyle",
                                                             "sarif-file": "out/q.sarif"},
                                                 os.path.dirname(qorvex))
        expect("formats: exit status", status, 3)
        with open(os.path.join(workspace, "qorvex.json"), encoding="utf-8") as f:
            expect("formats: json findings", [(x["rule"], x["value"]) for x in json.load(f)[0]["findings"]],
                   [("McCabe", 5)])
        with open(os.path.join(workspace, "qorvex.checkstyle"), encoding="utf-8") as f:
            expect("formats: checkstyle", f.read(), direct(workspace, "--format", "checkstyle", ".")[0])
        expect("formats: SARIF where asked", outputs["sarif-file"], "out/q.sarif")
        status, outputs, summary, log = action.run(workspace, {"formats": "nosuch"}, os.path.dirname(qorvex))
        expect("an unknown format: exit status", status, 2)
        expect("an unknown format: outputs", outputs, {"sarif-file": "qorvex.sarif", "exit-status": "3"})
        expect("an unknown format: its message", log[-1][3], direct(workspace, "--format", "nosuch", ".")[1])
    finally:
        shutil.rmtree(workspace)

    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print("action.yml: SARIF, summary, outputs and exit status as expected")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
