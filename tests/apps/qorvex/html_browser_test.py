#!/usr/bin/env python3
"""The report page in a real browser.

Writes the page of the example project and of a project with a hostile
module name with the built qorvex, opens each in headless Chromium over the
DevTools protocol (--remote-debugging-pipe: JSON messages ending in NUL on
file descriptors 3 and 4) and checks what a person would see and do:

- the rows and cells of the three tables equal `analyse --format tsv`;
- a click on "McCabe" orders the rows as `--sort McCabe:asc`, a second click
  as `--sort McCabe` (largest first);
- the heat map's cells equal `--coupling-matrix`;
- a module named as markup shows as text, and nothing runs: no dialog, no
  console message, no error;
- the page asks for nothing over the network, nor for any file but itself.

Usage: html_browser_test.py QORVEX SOURCE_DIR SCRATCH_DIR [PICTURE]. Exits 77
(skipped) when there is no Chromium. With PICTURE, it also saves a picture of
the example's page with "McCabe" sorted largest first and the "Warum?" lists
of the first row open, as the README shows it.
"""
import base64
import fcntl
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIPPED = 77


def chromium():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    return None


class Browser:
    """Chromium headless, driven through the pipe of its DevTools protocol."""

    def __init__(self, executable, profile):
        commands_read, self.commands = os.pipe()
        self.events, events_write = os.pipe()
        # Chromium reads commands on fd 3 and writes answers on fd 4; the
        # pipes' own descriptors close on exec, the two copies stay.
        def child_fds():
            # Copied above 10 first: a pipe may already be 3 or 4.
            high = [fcntl.fcntl(fd, fcntl.F_DUPFD, 10) for fd in (commands_read, events_write)]
            for target, fd in zip((3, 4), high):
                os.dup2(fd, target)
                os.set_inheritable(target, True)
        self.process = subprocess.Popen(
            [executable, "--headless", "--remote-debugging-pipe", "--no-sandbox",
             "--disable-gpu", "--no-first-run", "--no-default-browser-check",
             "--disable-background-networking", "--disable-component-update",
             "--disable-sync", "--user-data-dir=" + profile, "about:blank"],
            close_fds=False, preexec_fn=child_fds,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(commands_read)
        os.close(events_write)
        self.buffer = b""
        self.next_id = 0
        self.log = []  # every event, in order
        self.session = None

    def close(self):
        try:
            self.call("Browser.close", session=False)
        except Exception:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
        os.close(self.commands)
        os.close(self.events)

    def _read_message(self, deadline):
        while b"\0" not in self.buffer:
            if time.monotonic() > deadline:
                raise TimeoutError("no answer from Chromium")
            chunk = os.read(self.events, 1 << 16)
            if not chunk:
                raise EOFError("Chromium closed its pipe")
            self.buffer += chunk
        message, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(message)

    def call(self, method, params=None, session=True, timeout=30):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session and self.session:
            message["sessionId"] = self.session
        os.write(self.commands, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + timeout
        while True:
            answer = self._read_message(deadline)
            if answer.get("id") == self.next_id:
                if "error" in answer:
                    raise RuntimeError(method + ": " + json.dumps(answer["error"]))
                return answer.get("result", {})
            self.log.append(answer)

    def wait_for(self, method, timeout=30):
        for event in self.log:
            if event.get("method") == method:
                return event
        deadline = time.monotonic() + timeout
        while True:
            event = self._read_message(deadline)
            self.log.append(event)
            if event.get("method") == method:
                return event

    def open(self, url):
        target = self.call("Target.createTarget", {"url": "about:blank"}, session=False)
        attached = self.call("Target.attachToTarget",
                             {"targetId": target["targetId"], "flatten": True}, session=False)
        self.session = attached["sessionId"]
        for domain in ("Page", "Runtime", "Network", "Log"):
            self.call(domain + ".enable")
        self.log.clear()
        self.call("Page.navigate", {"url": url})
        self.wait_for("Page.loadEventFired")

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                                "awaitPromise": True})
        if "exceptionDetails" in result:
            raise RuntimeError("page script failed: " + json.dumps(result["exceptionDetails"]))
        return result["result"].get("value")

    def problems(self, page_url):
        """What a page must never do: requests, dialogs, console output, errors."""
        found = []
        for event in self.log:
            method = event.get("method", "")
            params = event.get("params", {})
            if method == "Network.requestWillBeSent" and params["request"]["url"] != page_url:
                found.append("request: " + params["request"]["url"])
            elif method == "Page.javascriptDialogOpening":
                found.append("dialog: " + params.get("message", ""))
            elif method in ("Runtime.consoleAPICalled", "Runtime.exceptionThrown"):
                found.append(method + ": " + json.dumps(params)[:300])
            elif method == "Log.entryAdded":
                found.append("log: " + json.dumps(params["entry"])[:300])
        return found


# Reads what the page shows: per tab of a table, its column titles and its
# rows' cells, after a click on each tab.
READ_TABLES = """
(() => {
  const out = [];
  for (const tab of document.querySelectorAll('[role=tab]')) {
    tab.click();
    const panel = document.getElementById(tab.getAttribute('aria-controls'));
    const table = panel.querySelector('table.result');
    if (!table) continue;
    const titles = [...table.querySelectorAll('thead th:not(.why) button')].map(b => b.textContent);
    const rows = [...table.querySelectorAll('tbody tr')].map(
        tr => [...tr.querySelectorAll('td:not(.why)')].map(td => td.textContent));
    const aligns = [...table.querySelectorAll('thead th:not(.why)')].map(
        th => getComputedStyle(th).textAlign);
    out.push({caption: tab.textContent, titles, rows, aligns});
  }
  return JSON.stringify(out);
})()
"""

CLICK_MCCABE = """
(() => {
  document.querySelector('[role=tab]').click();
  const table = document.querySelector('table.result');
  const button = [...table.querySelectorAll('thead th button')].find(b => b.textContent === 'McCabe');
  button.click();
  const rows = [...table.querySelectorAll('tbody tr')].map(
      tr => [...tr.querySelectorAll('td:not(.why)')].map(td => td.textContent));
  return JSON.stringify({rows, sort: button.parentNode.getAttribute('aria-sort')});
})()
"""

READ_MATRIX = """
(() => {
  [...document.querySelectorAll('[role=tab]')].find(t => t.textContent === 'Kopplung').click();
  return JSON.stringify([...document.querySelectorAll('svg.heatmap rect.cell')].map(
      r => [r.getAttribute('data-from'), r.getAttribute('data-to'), Number(r.getAttribute('data-count'))]));
})()
"""


def run(qorvex, *args, cwd):
    done = subprocess.run([qorvex, *args], cwd=cwd, capture_output=True, text=True)
    if done.returncode not in (0, 3):
        raise RuntimeError("qorvex " + " ".join(args) + " exited " + str(done.returncode) +
                           ": " + done.stderr)
    return done.stdout


def tsv_tables(text):
    """The tables of a tsv printout: caption -> (titles, rows)."""
    tables, caption, current = {}, None, None
    for line in text.split("\n"):
        if line.startswith("# Projekt") or line == "":
            continue
        if line.startswith("# "):
            caption = line[2:]
            current = None
            continue
        cells = line.split("\t")
        if current is None:
            current = (cells, [])
            tables[caption] = current
        else:
            current[1].append(cells)
    return tables


def check(condition, what, failures):
    if not condition:
        failures.append(what)


def check_example(browser, qorvex, project_dir, failures):
    page = os.path.join(project_dir, "report.html")
    run(qorvex, "analyse", "--format", "html", "-o", page, "Haushaltsbuch.vbp", cwd=project_dir)
    url = "file://" + page
    browser.open(url)
    check(browser.evaluate("document.body.getAttribute('data-ready')") == "true",
          "the page's script did not finish", failures)

    expected = tsv_tables(run(qorvex, "analyse", "--format", "tsv", "Haushaltsbuch.vbp",
                              cwd=project_dir))
    shown = json.loads(browser.evaluate(READ_TABLES))
    check([t["caption"] for t in shown] == list(expected),
          "tabs " + str([t["caption"] for t in shown]) + " are not " + str(list(expected)), failures)
    for table in shown:
        titles, rows = expected.get(table["caption"], ([], []))
        check(table["titles"] == titles, table["caption"] + ": titles differ", failures)
        check(table["rows"] == rows, table["caption"] + ": rows differ from tsv", failures)
        check(all(a in ("left", "right", "start") for a in table["aligns"]),
              table["caption"] + ": alignment unknown", failures)

    for order in ("asc", "desc"):
        clicked = json.loads(browser.evaluate(CLICK_MCCABE))
        sort = "McCabe:asc" if order == "asc" else "McCabe"  # largest first by default
        sorted_tsv = tsv_tables(run(qorvex, "analyse", "--format", "tsv", "--sort", sort,
                                    "Haushaltsbuch.vbp", cwd=project_dir))
        check(clicked["rows"] == sorted_tsv["Prozeduren"][1],
              "a click on McCabe does not order as --sort " + sort, failures)
        check(clicked["sort"] == ("ascending" if order == "asc" else "descending"),
              "the McCabe header does not say " + order, failures)

    matrix_text = run(qorvex, "analyse", "--coupling-matrix", "--format", "tsv",
                      "Haushaltsbuch.vbp", cwd=project_dir)
    # A record for each non-empty cell: module, target, references.
    lines = [l.split("\t") for l in matrix_text.split("\n") if l and not l.startswith("# ")]
    expected_cells = sorted([module, target, int(count)] for module, target, count in lines[1:])
    shown_cells = sorted(json.loads(browser.evaluate(READ_MATRIX)))
    check(shown_cells == expected_cells, "the heat map's cells differ from --coupling-matrix",
          failures)
    for problem in browser.problems(url):
        failures.append("example page: " + problem)


def take_picture(browser, picture):
    browser.call("Emulation.setDeviceMetricsOverride",
                 {"width": 1100, "height": 700, "deviceScaleFactor": 1, "mobile": False})
    browser.evaluate("document.querySelector('[role=tab]').click();"
                     "document.querySelector('table.result tbody .why-open').click(); 0")
    shot = browser.call("Page.captureScreenshot", {"format": "png"})
    with open(picture, "wb") as f:
        f.write(base64.b64decode(shot["data"]))


# It closes the data's script element if the page forgets to escape it there.
HOSTILE_NAME = "</script ><img src=x onerror=alert(1)>"


def check_hostile(browser, qorvex, scratch, failures):
    folder = os.path.join(scratch, "hostile")
    os.makedirs(folder)
    with open(os.path.join(folder, "Hostile.vbp"), "w", newline="\r\n") as f:
        f.write('Type=Exe\nModule=Evil; evil.bas\nName="Hostile"\n')
    with open(os.path.join(folder, "evil.bas"), "w", newline="\r\n") as f:
        f.write('Attribute VB_Name = "' + HOSTILE_NAME + '"\n'
                "Public Sub Run()\n    If x Then y\nEnd Sub\n")
    page = os.path.join(folder, "report.html")
    run(qorvex, "analyse", "--format", "html", "--limit", "McCabe=1", "-o", page, "Hostile.vbp",
        cwd=folder)
    url = "file://" + page
    browser.open(url)
    texts = json.loads(browser.evaluate(
        "JSON.stringify([...document.querySelectorAll('table.result td')].map(td => td.textContent))"))
    check(HOSTILE_NAME in texts, "the hostile module name is not shown as text", failures)
    check(browser.evaluate("document.querySelectorAll('img').length") == 0,
          "the hostile name became an element", failures)
    browser.evaluate("[...document.querySelectorAll('[role=tab]')].forEach(t => t.click()); 0")
    time.sleep(0.3)
    for problem in browser.problems(url):
        failures.append("hostile page: " + problem)


def main():
    qorvex, source_dir, scratch_root = sys.argv[1:4]
    executable = chromium()
    if executable is None:
        print("skipped: no Chromium on PATH (Debian package chromium)")
        return SKIPPED
    scratch = tempfile.mkdtemp(dir=scratch_root)
    try:
        project_dir = os.path.join(scratch, "Haushaltsbuch")
        shutil.copytree(os.path.join(source_dir, "examples", "Haushaltsbuch"), project_dir)
        failures = []
        browser = Browser(executable, os.path.join(scratch, "profile"))
        try:
            check_example(browser, qorvex, project_dir, failures)
            if len(sys.argv) > 4:
                take_picture(browser, sys.argv[4])
            check_hostile(browser, qorvex, scratch, failures)
        finally:
            browser.close()
        for failure in failures:
            print("FAILED: " + failure)
        return 1 if failures else 0
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
