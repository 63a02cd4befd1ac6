#!/usr/bin/env bash
# Installs what is missing (Debian packages), builds, then either starts the window
# ("run") or runs every test ("test"). Meant for a fresh Debian machine, as root.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-}
case "$mode" in
  run | test) ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac

packages=(build-essential cmake ninja-build pkg-config qt6-base-dev libgtest-dev libgmock-dev
  libbenchmark-dev fonts-dejavu-core desktop-file-utils appstream groff-base libdxflib-dev)
if [ "$mode" = test ]; then
  # poppler-utils: the memorial tests read the PDF back with pdftotext and pdfinfo.
  # python3-ezdxf: the drawing tests read the DXF files back and audit them.
  packages+=(clang libclang-rt-dev poppler-utils python3-ezdxf)
fi
if [ "$mode" = run ]; then
  packages+=(libgl1 libxkbcommon-x11-0 libxcb-cursor0 qt6-translations-l10n)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
fi

jobs=$(nproc)

banner() {
  printf '\n==== %s ====\n\n' "$1"
}

if [ "$mode" = run ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build build -j "$jobs"
  if [ -x build/app/talpex24 ]; then
    exec build/app/talpex24
  fi
  exec build/cli/talpex24-cli calc --b 20 --d 45 --as1 2 --nd 700
fi

# Each phase prints its wall and CPU time (user+system, children included).
TIMEFORMAT='(%R s wall, %U+%S s CPU)'

# Two compilers, two builds. Debug information only where a report reads it: build 1
# compiles at RelWithDebInfo's -O2 (so the same warnings) without -g, which took a third
# of each file's compile time; build 2 keeps the line tables its sanitizer reports print.
banner "Build 1 of 2: g++, warnings as errors, every test"
cmake -S . -B build-ci -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALPEX24_WERROR=ON \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG"
time cmake --build build-ci -j "$jobs"
time QT_QPA_PLATFORM=offscreen ctest --test-dir build-ci --output-on-failure -j "$jobs"

# clang with warnings as errors on every file; AddressSanitizer and
# UndefinedBehaviorSanitizer under every test, with the assertions (Debug); the fuzz
# targets, whose coverage feedback reaches into the libraries, for a short fixed budget.
# One build for both, so the project compiles twice, not three times. The core, where the
# tests and the fuzz targets spend their time, at -O1; the rest at -O0, and the test
# programs' own files without the coverage feedback, which compile in less than half the
# time of -O1 with it. Timings under the sanitizers mean nothing, and the installed files
# do not change with them: the benchmarks and the packaging checks run in build 1 only.
banner "Build 2 of 2: clang with AddressSanitizer and UndefinedBehaviorSanitizer, every test and the fuzz targets"
CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-gline-tables-only" -DTALPEX24_CORE_COMPILE_OPTIONS="-O1" \
  -DTALPEX24_TEST_COMPILE_OPTIONS="-fno-sanitize=fuzzer-no-link" \
  -DTALPEX24_WERROR=ON -DTALPEX24_SANITIZE=ON -DTALPEX24_FUZZ=ON \
  -DTALPEX24_BENCH=OFF -DTALPEX24_PACKAGING=OFF
time cmake --build build-asan -j "$jobs"
time QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"
