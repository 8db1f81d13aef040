#!/bin/bash
# An operator run: the quiet box (quietbox) on 198.51.100.9 and the real
# application on this display. Run it inside tests/isolated --xvfb with the
# address added to lo. Steps come from a file of lines, one per action:
#   click X Y | drag X1 Y1 X2 Y2 | wheel X Y up|down [N] | key NAME
#   type TEXT | wait SECONDS | shot NAME | box COMMAND (see quietbox.cpp)
# Every step but wait is written into the box's log ("# box: mark ..."), so
# the log tells which step sent what. Options after the out folder go to
# the box (--refuse-login, --drop-syn, --pieces N, --delay MS, --unread REGEX).
# Steps for the pages are in operator-steps/, each after login.txt:
#   cat operator-steps/login.txt operator-steps/input-page.txt > steps.txt
#
#   tests/isolated --fresh-home --xvfb --address 198.51.100.9 -- \
#       tests/support/quietbox-run.sh VR-7KIN/E steps.txt out/ [box options]
set -u
model=$1 steps=$2 out=$3
shift 3
here=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD:-$here/build}
mkdir -p "$out"
coproc BOX { exec "$build/tests/support/quietbox" --address 198.51.100.9 --model "$model" --log "$out/box.log" "$@"; }
box=$BOX_PID
exec 3>&"${BOX[1]}"
"$build/kelmara" > "$out/app.log" 2>&1 &
app=$!
win=""
for _ in $(seq 1 100); do
    win=$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | head -1)
    [[ -n "$win" ]] && break
    sleep 0.2
done
[[ -n "$win" ]] || { echo "quietbox-run: no window" >&2; kill "$app" "$box"; exit 1; }
shot() { xwd -id "$win" -silent | xwdtopnm 2>/dev/null | pnmtopng > "$out/$1.png"; }
while read -r verb arg rest; do
    case "$verb" in
        ""|"#"*|wait) ;;
        *) echo "mark $verb $arg${rest:+ $rest}" >&3 ;;
    esac
    case "$verb" in
        click) xdotool mousemove --window "$win" "$arg" "$rest" click 1 ;;
        drag)
            read -r x1 y1 x2 y2 <<<"$arg $rest"
            xdotool mousemove --window "$win" "$x1" "$y1" mousedown 1
            for i in 1 2 3 4 5 6 7 8; do
                xdotool mousemove --window "$win" $((x1 + (x2 - x1) * i / 8)) $((y1 + (y2 - y1) * i / 8))
                sleep 0.05
            done
            xdotool mouseup 1 ;;
        wheel)
            read -r x y dir n <<<"$arg $rest"
            button=4; [[ "$dir" == down ]] && button=5
            xdotool mousemove --window "$win" "$x" "$y" click --repeat "${n:-1}" --delay 80 "$button" ;;
        # Keys through XTEST to the focused window (events sent to a window
        # directly are marked synthetic, and Qt drops them).
        key) xdotool key "$arg" ;;
        type) xdotool type -- "${arg}${rest:+ $rest}" ;;
        wait) sleep "$arg" ;;
        shot) shot "$arg" ;;
        box) echo "$arg${rest:+ $rest}" >&3 ;;
        ""|"#"*) ;;
    esac
    sleep 0.3
done < "$steps"
kill "$app" "$box"
wait 2>/dev/null
