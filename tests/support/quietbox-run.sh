#!/bin/bash
# An operator run: the quiet box (quietbox) on 198.51.100.9 and the real
# application on this display. Run it inside tests/isolated --xvfb with the
# address added to lo. Steps come from a file of lines, one per action:
#   click X Y | key NAME | type TEXT | wait SECONDS | shot NAME
#
#   tests/isolated --fresh-home --xvfb --address 198.51.100.9 -- \
#       tests/support/quietbox-run.sh VR-7KIN/E steps.txt out/
set -u
model=$1 steps=$2 out=$3
here=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD:-$here/build}
mkdir -p "$out"
"$build/tests/support/quietbox" --address 198.51.100.9 --model "$model" --log "$out/box.log" &
box=$!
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
        click) xdotool mousemove --window "$win" "$arg" "$rest" click 1 ;;
        key) xdotool key --window "$win" "$arg" ;;
        type) xdotool type --window "$win" "$arg $rest" ;;
        wait) sleep "$arg" ;;
        shot) shot "$arg" ;;
        ""|"#"*) ;;
    esac
done < "$steps"
kill "$app" "$box"
wait 2>/dev/null
