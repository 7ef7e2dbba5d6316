# The receiver status on rows 1 to 8 in either layout, as WV's propchart shows it: the
# large-digit panel (display_mode 1, 11.750.00 in block digits) or the banner with the label
# line (display_mode 0), each text at its place in its colours; after a chart the same
# status is drawn again. Argument after the two folders: large or normal.
source "$(dirname "$0")/lib.sh"
layout=$3
e2e_init "status-$layout" "$1" "$2"
if [[ $layout == large ]]; then
  "$E2E_BIN/make_sample_data" "$E2E_DIR" --display-mode 1 --status "012 302<8  11.75000      " >/dev/null
else
  "$E2E_BIN/make_sample_data" "$E2E_DIR" --display-mode 0 >/dev/null
fi || e2e_fail "no sample data"

line() { local out="" i; for ((i = 0; i < $2; i++)); do out+=$1; done; printf '%s' "$out"; }
labels="FREQUENCY   NB   AGC   RF   NOTCH  ANT  MODE  BAND   VFO  SYNCHRO  SCAN  CHANNEL"
if [[ $layout == large ]]; then
  expected_rows=(
    "             ╔$(line ═ 51)╗"
    "             ║     █     █    ▀▀▀█  █▀▀▀  █▀▀█    █▀▀█  █▀▀█ MHz ║"
    "             ║     █     █       █  █▄▄▄  █  █    █  █  █  █     ║"
    "             ║     █     █       █     █  █  █    █  █  █  █     ║"
    "$(line ═ 13)╝     ▀     ▀ ▀     ▀  ▀▀▀▀  ▀▀▀▀ ▀  ▀▀▀▀  ▀▀▀▀     ╚$(line ═ 14)"
    "$labels"
    "11.750.00  OFF  SLOW   OFF   OFF    1    AM    6.0    A     OFF     NO    012"
    "$(line ═ 80)"
  )
  # White on blue outside the panel, black on brown for its lines, red on brown for the
  # digits and their points, yellow on brown for the rest of the panel and the values.
  expected_colours=(
    "37;44x13 30;43x53 37;44x14"
    "37;44x13 30;43x1 93;43x5 31;43x1 93;43x5 31;43x1 93;43x4 31;43x4 93;43x2 31;43x4 93;43x2 31;43x4 93;43x4 31;43x4 93;43x2 31;43x4 30;43x1 93;43x3 30;43x2 37;44x14"
    "37;44x13 30;43x1 93;43x5 31;43x1 93;43x5 31;43x1 93;43x7 31;43x1 93;43x2 31;43x4 93;43x2 31;43x1 93;43x2 31;43x1 93;43x4 31;43x1 93;43x2 31;43x1 93;43x2 31;43x1 93;43x2 31;43x1 30;43x6 37;44x14"
    "37;44x13 30;43x1 93;43x5 31;43x1 93;43x5 31;43x1 93;43x7 31;43x1 93;43x5 31;43x1 93;43x2 31;43x1 93;43x2 31;43x1 93;43x4 31;43x1 93;43x2 31;43x1 93;43x2 31;43x1 93;43x2 31;43x1 30;43x6 37;44x14"
    "30;43x14 93;43x5 31;43x1 93;43x5 31;43x1 93;43x1 31;43x1 93;43x5 31;43x1 93;43x2 31;43x4 93;43x2 31;43x4 93;43x1 31;43x1 93;43x2 31;43x4 93;43x2 31;43x4 30;43x20"
    "37;43x80"
    "93;43x80"
    "30;43x80"
  )
else
  expected_rows=(
    "                  WAVELYN PLUS: COMMUNICATIONS RECEIVER"
    "         TERMINAL CONTROL PROGRAM AND SHORTWAVE BROADCAST DATABASE"
    ""
    ""
    "$labels"
    "$(line ═ 80)"
    " 7.037.87   N   FAST   ATTEN ON     2    RTTY  1.8    A     OFF     YES   047"
    "$(line ═ 80)"
  )
  expected_colours=("37;44x80" "37;44x80" "37;44x80" "37;44x80" "37;44x80" "30;43x80" "93;43x80" "30;43x80")
fi

check_status() {
  local row text
  for row in 1 2 3 4 5 6 7 8; do
    text=$(e2e_row "$row")
    [[ ${text%"${text##*[! ]}"} == "${expected_rows[row - 1]}" ]] || e2e_fail "$1: row $row is '$text'"
    [[ $(e2e_colour_runs "$row") == "${expected_colours[row - 1]}" ]] ||
      e2e_fail "$1: colours of row $row: $(e2e_colour_runs "$row")"
  done
  [[ $(e2e_colour_runs 9) == "37;44x80" ]] || e2e_fail "$1: row 9 colours $(e2e_colour_runs 9)"
}

e2e_start WV
e2e_wait_until "the WV menu" e2e_row_has 1 "WV  -  SHORTWAVE SUITE MENU"
e2e_keys 1
e2e_wait_until "the propagation menu" e2e_row_has 13 "PROPAGATION MENU"
check_status "at start"

e2e_keys Enter
e2e_wait_until "the chart" e2e_row_has 1 "$(e2e_grid_text "Esc")"
e2e_keys Escape
e2e_wait_until "the menu again" e2e_row_has 13 "PROPAGATION MENU"
check_status "after the chart"

e2e_keys Q
e2e_wait_until "the WV menu again" e2e_row_has 1 "WV  -  SHORTWAVE SUITE MENU"
e2e_keys q
[[ $(e2e_wait_exit) == 0 ]] || e2e_fail "exit status $(cat "$E2E_DIR/status")"
e2e_check_restored
echo "passed"
