#!/usr/bin/env bash
# Builds the program and starts it. Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh run
cmake -S . -B build-run -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DTEMPCONV_BUILD_BENCH=OFF
cmake --build build-run -j"$(nproc)"
exec build-run/ui/zorvin-temp-conversion
