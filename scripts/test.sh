#!/usr/bin/env bash
# Builds Velmora and runs every test, headless: windows go to a virtual X
# server and OpenAL to its null device (or its wave writer, end to end). Then
# builds it again with AddressSanitizer and UndefinedBehaviorSanitizer and runs
# every test there too.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages cmake make g++ pkg-config libsfml-dev libopenal-dev libgtest-dev libbenchmark-dev \
    xvfb xauth libgl1-mesa-dri x11-utils xdotool imagemagick libx11-dev

jobs=$(nproc)

# -noreset: the server must not reset between test programs, or the next one to connect can fail.
run_tests() {
    ALSOFT_DRIVERS=null xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
        ctest --test-dir "$1" --output-on-failure -j"$jobs"
}

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
run_tests build

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_SANITIZE=ON -DVELMORA_BENCH=OFF
cmake --build build-asan -j"$jobs"
(
    source tests/sanitizers/environment.sh
    run_tests build-asan
)
