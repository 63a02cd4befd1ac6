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

# Debug information only where a report reads it: build 1 compiles at RelWithDebInfo's -O2
# (so the same warnings) without -g, which took a third of each file's compile time;
# the sanitizer and fuzz builds keep the line tables their reports print.
banner "Build 1 of 3: g++, warnings as errors, every test"
cmake -S . -B build-ci -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALPEX24_WERROR=ON \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG"
cmake --build build-ci -j "$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build-ci --output-on-failure -j "$jobs"

banner "Build 2 of 3: g++ with AddressSanitizer and UndefinedBehaviorSanitizer, every test"
# Timings under the sanitizers mean nothing, and the installed files do not change with
# them: the benchmarks and the packaging checks run in build 1 only. -O0: at -O1 the tests
# ran twice as fast, but the gtest-heavy test files took twice as long to compile, more
# than the tests gained.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1" \
  -DTALPEX24_WERROR=ON -DTALPEX24_SANITIZE=ON -DTALPEX24_BENCH=OFF -DTALPEX24_PACKAGING=OFF
cmake --build build-asan -j "$jobs"
QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

# A second compiler: the libraries and the tool under clang with warnings as errors, and
# the fuzz targets for their short fixed budget. Every other test already ran above, with
# the same sanitizers.
banner "Build 3 of 3: clang, the fuzz targets"
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG" \
  -DTALPEX24_FUZZ=ON -DTALPEX24_GUI=OFF -DTALPEX24_CLI=ON -DTALPEX24_WERROR=ON \
  -DTALPEX24_BENCH=OFF -DTALPEX24_PACKAGING=OFF
cmake --build build-fuzz -j "$jobs" --target talpex24_fuzz_targets talpex24-cli
ctest --test-dir build-fuzz --output-on-failure -j "$jobs" -L fuzz
