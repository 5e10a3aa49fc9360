#!/usr/bin/env bash
# Installs the SARIF validator that code scanning uses, @microsoft/sarif-multitool
# from npm, into .tools/ of the source tree, where the SARIF tests find it as
# .tools/sarif-multitool. Without npm, or when the registry cannot be reached,
# it says so and ends with status 0: the tests that need it then skip, saying why.
set -uo pipefail
cd "$(dirname "$0")/.."
folder=.tools/sarif
if ! command -v npm > /dev/null; then
  echo "install_sarif_validator: no npm; the SARIF validator's tests will skip"
  exit 0
fi
mkdir -p "$folder"
if ! npm install --prefix "$folder" --no-audit --no-fund --silent @microsoft/sarif-multitool@5; then
  echo "install_sarif_validator: npm could not install @microsoft/sarif-multitool; its tests will skip"
  exit 0
fi
# The package holds one native program per system; npm does not run its
# install script that makes it executable.
tool=$folder/node_modules/@microsoft/sarif-multitool-$(node -p process.platform)/Sarif.Multitool
if [ ! -f "$tool" ]; then
  echo "install_sarif_validator: no $tool for this system; the SARIF validator's tests will skip"
  exit 0
fi
chmod u+x "$tool"
ln -sfn "$PWD/$tool" .tools/sarif-multitool
echo "install_sarif_validator: .tools/sarif-multitool"
