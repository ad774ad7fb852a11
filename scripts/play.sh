#!/usr/bin/env bash
# Builds Velmora and starts it from the repository root, where its asset tree lies.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages cmake make g++ pkg-config libsfml-dev libopenal-dev libx11-dev

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF
cmake --build build -j"$(nproc)" --target velmora
exec ./build/velmora
