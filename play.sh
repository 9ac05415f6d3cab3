#!/usr/bin/env bash
# Builds the game and plays it. Usage: ./play.sh [--free] [options of the game; see --help]
set -euo pipefail
source "$(dirname "$0")/tools/build.sh"

program=brakko
options=()
for option in "$@"; do
    if [[ $option == --free ]]; then program=brakko-free; else options+=("$option"); fi
done

install_missing "${game_packages[@]}"
build play brakko brakko-free brakko-server brakko-drive
exec "$root/build/$program" "${options[@]}"
