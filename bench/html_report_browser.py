#!/usr/bin/env python3
"""Times the html page in headless Chromium: from navigation until the first
screen of "Prozeduren" is built (the page's navigation timing), and a sort by a click on "McCabe" until the
next frame. Usage: html_report_browser.py PAGE [RUNS]"""
import os
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "apps", "qorvex"))
from html_browser_test import Browser, chromium  # noqa: E402

SORT = """
new Promise(resolve => {
  const button = [...document.querySelectorAll('table.result thead th button')]
      .find(b => b.textContent === 'McCabe');
  const start = performance.now();
  button.click();
  requestAnimationFrame(() => setTimeout(() => resolve(performance.now() - start), 0));
})
"""


def main():
    page = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    executable = chromium()
    if executable is None:
        sys.exit("no Chromium")
    loads, sorts = [], []
    for _ in range(runs):
        with tempfile.TemporaryDirectory() as profile:
            browser = Browser(executable, profile)
            try:
                browser.open("file://" + page)
                while browser.evaluate("document.body.getAttribute('data-ready')") != "true":
                    time.sleep(0.01)
                # The page's script runs as the page is parsed: the first
                # screen stands when the document is loaded.
                loads.append(browser.evaluate(
                    "performance.getEntriesByType('navigation')[0].domContentLoadedEventEnd") / 1000)
                sorts.append(browser.evaluate(SORT) / 1000)
                sorts.append(browser.evaluate(SORT) / 1000)
            finally:
                browser.close()
    print("first screen: median %.3f s (of %s)" % (statistics.median(loads),
                                                   ", ".join("%.3f" % t for t in loads)))
    print("sort click:   median %.3f s (of %s)" % (statistics.median(sorts),
                                                   ", ".join("%.3f" % t for t in sorts)))


if __name__ == "__main__":
    main()
