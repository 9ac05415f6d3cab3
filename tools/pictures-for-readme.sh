#!/usr/bin/env bash
# Plays the game through brakko-drive and renews docs/pictures. Needs a build and ImageMagick.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
pictures=$root/docs/pictures
shots=$(mktemp -d)
trap 'rm -r "$shots"' EXIT

coproc driver { "${BRAKKO_DRIVE:-$root/build/brakko-drive}" --size 960x540 --seed 5 --account player-1:Rocket; }

# Runs each argument as a command; the last answer is left in $answer.
run() {
    for command in "$@"; do
        echo "$command" >&"${driver[1]}"
        read -r answer <&"${driver[0]}"
        [[ $answer == '{"ok":true'* ]] || { echo "$command: $answer" >&2 && exit 1; }
    done
}

field() { [[ $answer =~ \"$1\":(-?[0-9]+) ]] && echo "${BASH_REMATCH[1]}"; }

right_press() {
    run track
    local gap=$(($(field bag) - $(field slot)))
    if ((gap * gap == 1)); then run 'tap play.punch'; else run 'tap play.move'; fi
}

for value in NEWBIE_STAGE=3 HIT_TOP=120 USER_COIN=1840 USER_DIAMOND=620 FIRST_GIFT_BOX=2 GAME_REVIEW=10 \
    PLAYING_TOTAL_COUNT_NORMAL=30 CURRENT_PLACE_INDEX=1 CURRENT_SANDBAG_INDEX=3 CURRENT_HIT_INDEX=1; do
    run "set player-1_P${value%=*} int ${value#*=}"
done
for value in CHARACTER=11110101101 SANDBAG=1111111 HIT=1111 PLACE=8884; do
    run "set player-1_PCOLLECTION_${value%=*}_01 string ${value#*=}"
done
for lesson in MANUAL_ANOTHER_MODE MANUAL_FIRST_IN_STYLE MANUAL_START_PLAY_REAL MANUAL_TIME_EVENT_BOX_OPEN; do
    run "set $lesson int 1"
done
run 'set MANUAL_ATTENDANCE_OPEN int 2' 'set SHOP_BENEFIT_POPUP_BEFORE_TIME double 1e12' \
    "set player-1_PATTENDANCE_DATETIME_V1 string '2030-01-01 11:00:00'" \
    'set player-1_PDIFF_TIME_EVENT_BOX_CLIENT_AND_SERVER_TIME double 0'

run 'wait 2' "shot $shots/1-title.png" 'tap title.start' 'wait 8' "shot $shots/2-menu.png"
run 'tap tab.collection' 'wait 3' "shot $shots/3-collection.png"
run 'tap tab.shop' 'wait 2' "shot $shots/4-shop.png"
run 'tap tab.play' 'wait 2' 'tap menu.champs' 'wait 3' "shot $shots/5-championship.png" 'key Escape' 'wait 2'

run 'tap menu.start' 'wait 4'
for press in $(seq 10 69); do
    right_press
    for frame in 1 2 3; do
        ((press < 36)) || run "shot $shots/play-$press-$frame.png"
        run "frames $((frame < 3 ? 4 : 2))"
    done
done
run 'wait 40' "shot $shots/6-board.png" quit

montage "$shots"/?-*.png -tile 2x -geometry +4+4 -background none -depth 8 "$pictures/screens.png"
convert -delay 7 "$shots"/play-*.png -resize 640x360 +dither -layers Optimize "$pictures/play.gif"
