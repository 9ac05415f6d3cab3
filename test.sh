#!/usr/bin/env bash
# Builds everything and runs the tests. Usage: ./test.sh [--sanitize | --threads] [options of ctest, such as -R Punch]
# --threads builds only the test programs and runs the tests of what has threads of its own (the HTTP server and
# client, the relay and the game's link to it, the mixer, the game asking its own server to save), under
# ThreadSanitizer.
set -euo pipefail
source "$(dirname "$0")/tools/build.sh"

preset=release
targets=(all)
if [[ ${1-} == --sanitize ]]; then
    preset=sanitize
    shift
elif [[ ${1-} == --threads ]]; then
    preset=threads
    targets=(test-server test-desktop test-game)
    shift
    set -- -R '^(server\.|desktop\.(MixerTest|HttpTest)\.|game\.(RelayClient|TwoGames|AKilledGame|AKilledLoser|ARelayInAKilledGame|AStandingGame|CloudSave|ServerClient|SavedGame)\.)' "$@"
fi

install_missing "${game_packages[@]}" "${test_packages[@]}"
build "$preset" "${targets[@]}"
# A window or OpenGL test has been seen to end in a segfault within its first half second, once in a few whole runs,
# and pass when run again: until that is found, a failed test runs once more, and its first failure stays in the log.
ctest --test-dir "$(build_folder "$preset")" --parallel "$(nproc)" --output-on-failure --no-tests=error \
    --repeat until-pass:2 "$@"
