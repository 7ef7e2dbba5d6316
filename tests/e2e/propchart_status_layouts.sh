# Both layouts of the receiver status screen on a real terminal: the banner layout
# (display mode 0) and the large-digit layout (display mode 1), each drawn at start and
# drawn again, the same, after a chart. The sample receiver is on 7.040 MHz RTTY, shown
# as 7.037.87 with the configuration's RTTY offset of 2.125 kHz.
source "$(dirname "$0")/lib.sh"
e2e_init "propchart-status-$3" "$1" "$2"
display_mode=$3
"$E2E_BIN/make_sample_data" "$E2E_DIR" --display-mode "$display_mode" >/dev/null ||
  e2e_fail "no sample data"

values=" 7.037.87   N   FAST   ATTEN ON     2    RTTY  1.8    A     OFF     YES   047"
labels="FREQUENCY   NB   AGC   RF   NOTCH  ANT  MODE  BAND   VFO  SYNCHRO  SCAN  CHANNEL"

# Colours as SGR numbers: 0 black 30, 7 white 37, 14 yellow 93, 4 red 31; 1 blue 44,
# 6 brown 43.
check_banner_layout() {
  e2e_row_has 1 "                  WAVELYN PLUS: COMMUNICATIONS RECEIVER" || e2e_fail "title"
  e2e_row_has 2 "         TERMINAL CONTROL PROGRAM AND SHORTWAVE BROADCAST DATABASE" ||
    e2e_fail "subtitle"
  [[ $(e2e_row 5) == "$labels" ]] || e2e_fail "label line: $(e2e_row 5)"
  [[ $(e2e_colours 5 1) == "37;44" ]] || e2e_fail "label colours $(e2e_colours 5 1)"
  [[ $(e2e_row 6) == "$(printf '═%.0s' {1..80})" ]] || e2e_fail "row 6: $(e2e_row 6)"
  [[ $(e2e_colours 6 40) == "30;43" ]] || e2e_fail "row 6 colours $(e2e_colours 6 40)"
  [[ $(e2e_row 7) == "$values"* ]] || e2e_fail "values: $(e2e_row 7)"
  [[ $(e2e_colours 7 2) == "93;43" ]] || e2e_fail "values colours $(e2e_colours 7 2)"
}

# The panel: its top edge on row 1 from column 14 to 66, the digits 7 0 3 7 8 7 from
# column 23 (the blank in front of 7 leaves the first place empty), "MHz" at column 62.
check_large_digit_layout() {
  [[ $(e2e_row 1) == "             ╔$(printf '═%.0s' {1..51})╗" ]] || e2e_fail "row 1: $(e2e_row 1)"
  [[ $(e2e_row 2) == "             ║        ▀▀▀█    █▀▀█  ▀▀▀█  ▀▀▀█    █▀▀█  ▀▀▀█ MHz ║" ]] ||
    e2e_fail "row 2: $(e2e_row 2)"
  [[ $(e2e_row 5) == "═════════════╝           ▀ ▀  ▀▀▀▀  ▀▀▀▀     ▀ ▀  ▀▀▀▀     ▀     ╚$(printf '═%.0s' {1..14})" ]] ||
    e2e_fail "row 5: $(e2e_row 5)"
  [[ $(e2e_colours 2 26) == "31;43" ]] || e2e_fail "digit colours $(e2e_colours 2 26)"
  [[ $(e2e_colours 2 62) == "93;43" ]] || e2e_fail "MHz colours $(e2e_colours 2 62)"
  [[ $(e2e_colours 1 1) == "37;44" ]] || e2e_fail "outside the panel $(e2e_colours 1 1)"
  [[ $(e2e_row 6) == "$labels" ]] || e2e_fail "label line: $(e2e_row 6)"
  [[ $(e2e_colours 6 1) == "37;43" ]] || e2e_fail "label colours $(e2e_colours 6 1)"
  [[ $(e2e_row 7) == "$values"* ]] || e2e_fail "values: $(e2e_row 7)"
  [[ $(e2e_colours 7 2) == "93;43" ]] || e2e_fail "values colours $(e2e_colours 7 2)"
}

check_layout() {
  if [[ $display_mode == 1 ]]; then check_large_digit_layout; else check_banner_layout; fi
  [[ $(e2e_row 8) == "$(printf '═%.0s' {1..80})" ]] || e2e_fail "row 8: $(e2e_row 8)"
  [[ $(e2e_colours 8 1) == "30;43" ]] || e2e_fail "row 8 colours $(e2e_colours 8 1)"
}

e2e_start propchart
e2e_wait_until "the propagation menu" e2e_row_has 9 "Enter Command:"
check_layout

e2e_keys Enter
e2e_wait_until "the chart" e2e_row_has 1 "$(e2e_grid_text "Esc")"
e2e_keys Escape
e2e_wait_until "the menu again" e2e_row_has 9 "Enter Command:"
check_layout

e2e_keys Q
e2e_wait_until "WV" e2e_row_has 1 "WV  -  SHORTWAVE SUITE MENU"
e2e_keys q
[[ $(e2e_wait_exit) == 0 ]] || e2e_fail "exit status $(cat "$E2E_DIR/status")"
echo "passed"
