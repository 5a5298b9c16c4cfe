#!/usr/bin/env bash
# A ladder contact's sheet in the real program under a virtual X screen (Xvfb, 1280 x 800) with
# xdotool as the user, leaving screenshots for a person to look at: a make contact placed in a
# new ladder diagram, whose sheet opens at once; "B001" typed into its search box, which begins
# no entry, and OK refused with a message; the message answered, the sheet still open; "I003"
# typed and OK taken. The clicks are screen positions of this window layout (no window
# manager).
#   scripts/ladder-operand-shots.sh [program] [folder for the pictures]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
app=${1:-$top/build/src/qarvo-editor}
out=${2:-/tmp/qarvo-ladder-operand-shots}
. "$top/scripts/xvfb-session.sh"
xvfb_session :123

click() { xdotool mousemove "$1" "$2" click 1; sleep "${3:-0.6}"; }

"$app" >"$work/app.log" 2>&1 &
app_pid=$!
sleep 4
# File > New > Ladder diagram, its Properties sheet closed unchanged; a make contact from the
# I/O tab opens its sheet when placed.
click 19 8 0.6; click 47 29 1; click 258 51 2
xdotool key Escape; sleep 1
palette_tab 2
click 33 103 0.3; click 300 120 2; shot contact-sheet
click 695 591 0.5; xdotool type --delay 150 "B001"; sleep 1; shot typed-b001
xdotool key Return; sleep 1.5; shot ok-refused
xdotool key Return; sleep 1; shot sheet-still-open
xdotool key ctrl+a; xdotool type --delay 150 "I003"; sleep 1; shot typed-i003
xdotool key Return; sleep 1.5; shot ok-taken

kill "$app_pid"; wait "$app_pid" 2>/dev/null || true; app_pid=
echo "pictures in $out"
