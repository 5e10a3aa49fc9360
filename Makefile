# Set-up and everyday commands. `make run` measures the bundled example
# project, `make test` builds and runs the tests, `make ide` opens the
# desktop host on the example project; all install what is missing.
BUILD ?= build
JOBS ?= $(shell nproc)
# The command line alone builds with these (mimalloc is optional).
CLI_PACKAGES = cmake ninja-build g++ libmimalloc-dev
# The desktop host needs Qt 6 Widgets and Charts (qt6-base-dev brings the OpenGL
# headers its CMake files ask for; libgl-dev is named for clarity), Qt's own
# German texts (qt6-translations-l10n), a
# monospace font for its code windows and offscreen tests, and Xvfb for
# screenshots of a real window on a machine without a display, openbox as
# the window manager the frames of the host's windows are tested under,
# libxcb1-dev for the frame hints the host sets on X11, and x11-utils
# (xwininfo, xprop) for the test of where openbox places the first window.
# Neovim's
# built-in client is the real client the language server's tests run. The
# tests also run the real pre-commit and read action.yml with PyYAML;
# Chromium, driven by a Python script, is the real reader of the html page;
# cmark-gfm, GitHub's own Markdown renderer, that of the markdown format.
DEBIAN_PACKAGES = $(CLI_PACKAGES) libgtest-dev libgmock-dev libbenchmark-dev \
  qt6-base-dev qt6-charts-dev qt6-translations-l10n libgl-dev fonts-dejavu-core xvfb xauth openbox libxcb1-dev x11-utils neovim pre-commit python3-yaml \
  chromium python3 cmark-gfm
# `make deb`: dpkg-shlibdeps (dpkg-dev) finds the packages' dependencies;
# tools/check_packages.sh installs them and has lintian check them.
DEB_PACKAGES = dpkg-dev file
CHECK_DEB_PACKAGES = lintian man-db bash-completion

# The fuzz targets need Clang with libFuzzer's library; Debian 12's clang
# (14) crashes on the vector comparisons of the scanners, clang 19 builds them.
FUZZ_CLANG ?= 19
FUZZ_PACKAGES = clang-$(FUZZ_CLANG) libclang-rt-$(FUZZ_CLANG)-dev

# The Windows build: Debian's MinGW-w64 cross-compiler (the -posix variant
# has std::thread) and wine64, which runs the tests. GoogleTest is built from
# the source that libgtest-dev ships.
WINDOWS_PACKAGES = g++-mingw-w64-x86-64-posix wine64
WINDOWS_BUILD ?= build-windows

PREFIX ?= /usr/local

.PHONY: deps cli-deps deb-deps check-deb-deps fuzz-deps windows-deps configure build run ide test sanitize \
  tsan bench fuzz vscode cli windows windows-test install install-cli deb check-deb clean

# Installs those of the packages $(1) that are missing.
install_missing = missing=""; for p in $(1); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  SUDO=$$( [ "$$(id -u)" = 0 ] || echo sudo ); \
	  $$SUDO apt-get update -qq && $$SUDO apt-get install -y -qq $$missing; \
	fi

deps:
	@$(call install_missing,$(DEBIAN_PACKAGES))

cli-deps:
	@$(call install_missing,$(CLI_PACKAGES))

deb-deps:
	@$(call install_missing,$(DEB_PACKAGES))

check-deb-deps:
	@$(call install_missing,$(CHECK_DEB_PACKAGES))

fuzz-deps:
	@$(call install_missing,$(FUZZ_PACKAGES))

windows-deps:
	@$(call install_missing,$(WINDOWS_PACKAGES))

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The example's limits file gives findings: their exit status 3 is what the
# example shows, not a failure of `make run`.
run: build
	$(BUILD)/apps/qorvex/qorvex analyse examples/Haushaltsbuch/Haushaltsbuch.vbp || [ $$? -eq 3 ]

ide: build
	$(BUILD)/apps/qorvex-ide/qorvex-ide examples/Haushaltsbuch/Haushaltsbuch.vbp

# The Qt tests run offscreen (CTest sets QT_QPA_PLATFORM for them).
test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

sanitize: deps
	cmake -S . -B $(BUILD)-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQORVEX_SANITIZE=ON
	cmake --build $(BUILD)-asan -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/platform/qt/lsan.supp \
	  UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir $(BUILD)-asan --output-on-failure -j $(JOBS)

# The tests of what runs on several threads (the loader, the engine and the
# runs on several threads against the run on one) under ThreadSanitizer; the
# rest of the tests have no threads of their own, and leaving them out keeps
# CI short.
TSAN_TARGETS = qorvex_vbfiles_test metrics_analysis_tests scan_equivalence_tests reference_sums_tests
TSAN_TESTS = ^(LoaderTest|AnalysisRunTest|ScanEquivalenceTest|ReferenceSumsTest)\.
tsan: deps
	cmake -S . -B $(BUILD)-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQORVEX_THREAD_SANITIZE=ON \
	  -DQORVEX_DESKTOP=OFF
	cmake --build $(BUILD)-tsan -j $(JOBS) --target $(TSAN_TARGETS)
	TSAN_OPTIONS=halt_on_error=1 ctest --test-dir $(BUILD)-tsan --output-on-failure -j $(JOBS) \
	  -R '$(TSAN_TESTS)'

bench: deps
	cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQORVEX_BENCH=ON -DQORVEX_TESTS=OFF
	cmake --build $(BUILD)-bench -j $(JOBS)

# The libFuzzer targets, sanitized, in $(BUILD)-fuzz; tools/fuzz.sh SECONDS runs them.
fuzz: deps fuzz-deps
	cmake -S . -B $(BUILD)-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQORVEX_FUZZ=ON \
	  -DCMAKE_CXX_COMPILER=clang++-$(FUZZ_CLANG)
	cmake --build $(BUILD)-fuzz -j $(JOBS) --target fuzz

# The VS Code extension (editors/vscode) as $(BUILD)/qorvex.vsix: the npm
# packages of its lock file, the TypeScript compiled, the package made by
# @vscode/vsce, which checks the manifest. Node.js and npm come from Debian
# where there is no npm yet (its 18.x serves as well as a newer one).
vscode:
	@command -v npm >/dev/null || { $(call install_missing,nodejs npm); }
	mkdir -p $(BUILD)
	cd editors/vscode && npm ci --no-audit --no-fund && npm run compile && \
	  node_modules/.bin/vsce package --skip-license --allow-missing-repository -o $(CURDIR)/$(BUILD)/qorvex.vsix </dev/null

# The command line alone, in $(BUILD)-cli: no Qt (CMake is told not to look
# for it), no tests, only the command `qorvex`.
cli: cli-deps
	cmake -S . -B $(BUILD)-cli -G Ninja --no-warn-unused-cli -DCMAKE_BUILD_TYPE=Release -DQORVEX_DESKTOP=OFF \
	  -DQORVEX_TESTS=OFF -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON
	cmake --build $(BUILD)-cli -j $(JOBS)

# qorvex.exe for 64-bit Windows, statically linked (no DLL beside it), and
# the zip of it with the README: $(WINDOWS_BUILD)/qorvex.exe and
# $(WINDOWS_BUILD)/qorvex-VERSION-windows-x86_64.zip. The tests are built
# too, to be compared with the Linux build in $(BUILD).
windows: deps windows-deps
	cmake -S . -B $(WINDOWS_BUILD) -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
	  -DCMAKE_BUILD_TYPE=Release -DQORVEX_LINUX_BUILD=$(abspath $(BUILD))
	cmake --build $(WINDOWS_BUILD) -j $(JOBS)

# The tests of the Windows build under wine64, in a Wine prefix of the
# build's own (wineboot makes it once, before the tests start in parallel),
# and the comparison of its outputs with the Linux build's.
windows-test: build windows
	tools/wine_run.sh $(abspath $(WINDOWS_BUILD))/wine wineboot --init
	ctest --test-dir $(WINDOWS_BUILD) --output-on-failure -j $(JOBS)

# The programs (the command, the desktop host and its registration entry),
# the manual page and the shell completions below $(PREFIX), stripped;
# builds the programs only, not the tests (DESTDIR, when set, is put in
# front). `install-cli` does the same for the command line alone.
install: configure
	cmake --build $(BUILD) -j $(JOBS) --target programs
	cmake --install $(BUILD) --prefix $(PREFIX) --strip

install-cli: cli
	cmake --install $(BUILD)-cli --prefix $(PREFIX) --strip

# The Debian packages qorvex and qorvex-ide in $(BUILD)/packages, made from
# the programs of $(BUILD) (the build `make test` makes), stripped.
deb: configure deb-deps
	cmake --build $(BUILD) -j $(JOBS) --target programs
	cd $(BUILD) && cpack

# Installs the packages of `make deb` on this machine, tries them and removes
# them again (needs root); lintian checks them.
check-deb: deb check-deb-deps
	tools/check_packages.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(BUILD)-asan $(BUILD)-tsan $(BUILD)-bench $(BUILD)-fuzz $(BUILD)-cli $(WINDOWS_BUILD) \
	  editors/vscode/node_modules editors/vscode/out
