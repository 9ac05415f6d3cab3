#!/usr/bin/env bash
# Builds everything and runs the tests. Usage: ./test.sh [--sanitize] [options of ctest, such as -R Punch]
set -euo pipefail
source "$(dirname "$0")/tools/build.sh"

preset=release
if [[ ${1-} == --sanitize ]]; then
    preset=sanitize
    shift
fi

install_missing "${game_packages[@]}" "${test_packages[@]}"
build "$preset" all
ctest --test-dir "$(build_folder "$preset")" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
