# The chart as an image in a real terminal under Xvfb: Debian's xterm in VT340 mode
# (sixel) or kitty (its own graphics protocol, drawn with Mesa's software OpenGL).
#   terminal_chart_image.sh BIN_DIR SOURCE_DIR xterm|kitty
# ENTER on the first menu entry; the window's picture area, scaled back, is pixel for
# pixel replay's chart.png of the same entry; the blinking "Esc" changes only its three
# cells; a larger window gets the same picture again; Esc gives back the text screen
# exactly as it was before the chart.
# Skips (status 77) when the terminal, Xvfb, xdotool, xwd or ImageMagick is not installed.
source "$(dirname "$0")/lib.sh"
terminal=$3
e2e_init "$terminal-chart" "$1" "$2"

for tool in Xvfb "$terminal" xdotool xwd convert compare; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (tools/run_tests.sh installs it)"
    exit 77
  fi
done
e2e_sample_data

xvfb_pid="" terminal_pid=""
# Each kill may find its process gone (the terminal ends when its program does); that
# must not end the trap before Xvfb is stopped too.
stop_x() {
  if [[ -n $terminal_pid ]]; then kill "$terminal_pid" 2>/dev/null || true; fi
  if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  e2e_cleanup
}
trap stop_x EXIT

# Xvfb names its display on the descriptor once it accepts clients: no waiting by guess.
exec {xvfb_out}< <(exec Xvfb -displayfd 1 -nolisten tcp -screen 0 1280x800x24 2>/dev/null)
xvfb_pid=$!
read -r -t 20 display <&"$xvfb_out" || e2e_fail "Xvfb did not start"
export DISPLAY=:$display

# Frames are marked in the window title ("frame N"), which both terminals show as the
# window's name. A sixel image reaching the last row would scroll the screen, so sixel
# images keep to 24 rows; kitty's may use all 25.
program="cd '$E2E_DIR' && SUITE_FRAME_TITLE=1 PATH='$E2E_BIN':\$PATH propchart"
if [[ $terminal == kitty ]]; then
  image_rows=25
  LIBGL_ALWAYS_SOFTWARE=1 kitty --config NONE -o remember_window_size=no \
    -o initial_window_width=80c -o initial_window_height=25c -o window_padding_width=0 \
    -o font_size=11 -o background=black -o foreground=white -o cursor_blink_interval=0 \
    bash -c "$program" >/dev/null 2>&1 &
else
  image_rows=24
  xterm -ti vt340 -b 0 -bw 0 +sb -geometry 80x25+0+0 -fa Monospace -fs 12 -bg black \
    -fg white -e bash -c "$program" >/dev/null 2>&1 &
fi
terminal_pid=$!
win=$(timeout 30 xdotool search --sync --name '^frame [0-9]+$' | head -n 1) ||
  e2e_fail "no $terminal window with a frame mark"
xdotool mousemove 20 20

frame_number() { xdotool getwindowname "$win" | sed -n 's/^frame \([0-9]*\)$/\1/p'; }
# The terminal sets the window's title as soon as it has read the frame mark, but paints
# the frame at its next repaint, which under load comes later: a screenshot taken after a
# new frame mark may still show the screen before it. So a check of the picture never
# judges one screenshot; it says why it does not hold yet (in `reason`), and is asked
# again on a new screenshot until it holds or the time is up.
reason=""
# until_true WHAT COMMAND...: re-checks COMMAND until it holds (each check takes a
# screenshot or reads the title, so the loop only paces itself briefly); on time-out the
# failure names the last reason the check gave.
until_true() {
  local what=$1 deadline=$((SECONDS + E2E_TIMEOUT))
  shift
  reason=""
  until "$@"; do
    ((SECONDS < deadline)) || e2e_fail "timed out waiting for $what${reason:+: $reason}"
    sleep 0.05
  done
}
frame_after() { local now; now=$(frame_number); [[ -n $now ]] && ((now > $1)); }
screenshot() { xwd -id "$win" -silent | convert xwd:- -threshold 50% "$1"; }
differing_pixels() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

until_true "the menu" frame_after 0
screenshot "$E2E_DIR/menu.png"
read -r width height <<<"$(identify -format '%w %h' "$E2E_DIR/menu.png")"
# The 80 x 25 cells of the menu are all coloured (blue and cyan backgrounds): trimming the
# black around them gives the cells' place in the window (kitty keeps a margin) and size.
# A black border first, so that the trim takes black away even where the cells reach the
# window's edge (and then counts from the border).
grid=$(xwd -id "$win" -silent |
  convert xwd:- -bordercolor black -border 1 -trim -format '%w %h %X %Y' info:)
read -r grid_width grid_height grid_left grid_top <<<"$grid"
cell_width=$((grid_width / 80)) cell_height=$((grid_height / 25))
grid_left=$((${grid_left#+} - 1)) grid_top=$((${grid_top#+} - 1))

# The layout of the image: the largest whole factor that fits 80 cells by the image's
# rows, centred in 80 x 25 cells unless that reaches beyond those rows.
scale=$(((80 * cell_width) / 320))
((scale > (image_rows * cell_height) / 200)) && scale=$(((image_rows * cell_height) / 200))
((scale >= 1)) || e2e_fail "cells of ${cell_width}x$cell_height are too small for an image"
left=$(((80 * cell_width - 320 * scale) / 2))
top=$(((25 * cell_height - 200 * scale) / 2))
lowest_top=$((image_rows * cell_height - 200 * scale))
((top > lowest_top)) && top=$lowest_top
left=$((grid_left + left)) top=$((grid_top + top))
area="$((320 * scale))x$((200 * scale))+$left+$top"

"$E2E_BIN/replay" propchart --dir "$E2E_DIR" --keys "{Enter}" --date "$(date +%m-%d-%Y)" \
  --out "$E2E_DIR/replay" >/dev/null || e2e_fail "replay"
convert "$E2E_DIR/replay/chart.png" -threshold 50% "$E2E_DIR/expected.png"

# The picture area scaled back: each block of scale x scale pixels must be one colour
# (text the terminal has not yet painted over, or a picture at another scale, is not).
picture_scaled_back() {
  convert "$1" -crop "$area" +repage "$E2E_DIR/area.png"
  convert "$E2E_DIR/area.png" -sample 320x200 "$2"
  convert "$2" -sample "$((320 * scale))x$((200 * scale))" "$E2E_DIR/blocks.png"
  [[ $(differing_pixels "$E2E_DIR/area.png" "$E2E_DIR/blocks.png") == 0 ]] && return 0
  reason="pixels of the picture are not clean ${scale}x$scale blocks"
  return 1
}
# Blacks out the three cells of "Esc" (picture pixels 0-23 x 0-7).
without_esc() { convert "$1" -fill black -draw "rectangle 0,0 23,7" "$2"; }

chart_matches() {
  screenshot "$E2E_DIR/shot.png"
  picture_scaled_back "$E2E_DIR/shot.png" "$E2E_DIR/back.png" || return 1
  [[ $(differing_pixels "$E2E_DIR/back.png" "$E2E_DIR/expected.png") == 0 ]] && return 0
  reason="the picture differs from replay's chart"
  return 1
}
esc_shown() {
  screenshot "$E2E_DIR/shot.png"
  picture_scaled_back "$E2E_DIR/shot.png" "$E2E_DIR/back.png" || return 1
  if [[ $(differing_pixels "$E2E_DIR/back.png" "$E2E_DIR/expected.png") == 0 ]]; then
    reason="the picture never showed Esc blinked"
    return 1
  fi
  without_esc "$E2E_DIR/back.png" "$E2E_DIR/back_masked.png"
  without_esc "$E2E_DIR/expected.png" "$E2E_DIR/expected_masked.png"
  [[ $(differing_pixels "$E2E_DIR/back_masked.png" "$E2E_DIR/expected_masked.png") == 0 ]] &&
    return 0
  reason="the blinking Esc changed pixels outside its cells"
  return 1
}
# Nothing but the picture is lit in the 80 x 25 cells.
outside_is_black() {
  local lit
  lit=$(convert "$E2E_DIR/shot.png" -fill black \
    -draw "rectangle $left,$top $((left + 320 * scale - 1)),$((top + 200 * scale - 1))" \
    -crop "$((80 * cell_width))x$((25 * cell_height))+$grid_left+$grid_top" \
    -format '%[fx:maxima]' info:)
  [[ $lit == 0 ]] || e2e_fail "pixels lit outside the picture"
}

before_chart=$(frame_number)
xdotool key Return
until_true "a new frame" frame_after "$before_chart"
until_true "the chart as replay draws it" chart_matches
outside_is_black
until_true "Esc blinking" esc_shown

# A larger window: the screen is drawn anew, the picture where it was and nothing else.
before_resize=$(frame_number)
xdotool windowsize "$win" $((width + 3 * cell_width)) $((height + 2 * cell_height))
until_true "a frame after the resize" frame_after "$before_resize"
until_true "the chart again after the resize" chart_matches
outside_is_black
xdotool windowsize "$win" "$width" "$height"

before_escape=$(frame_number)
xdotool key Escape
until_true "a new frame" frame_after "$before_escape"
menu_again() {
  screenshot "$E2E_DIR/shot.png"
  [[ $(differing_pixels "$E2E_DIR/shot.png" "$E2E_DIR/menu.png") == 0 ]]
}
until_true "the menu exactly as before the chart" menu_again
echo "passed"
