#!/usr/bin/env bash
# Installs what is missing, builds the suite and runs all its tests (offscreen: no display needed).
# With --sanitize, builds into build-asan with AddressSanitizer and UndefinedBehaviorSanitizer.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

dir="$ROOT/build"
options=()
if [ "${1:-}" = "--sanitize" ]; then
    dir="$ROOT/build-asan"
    options=(-DORVEL_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
fi

install_missing
build "$dir" "${options[@]}"
cd "$dir"
ctest --output-on-failure --no-tests=error --timeout 600 --parallel "$(nproc)"
