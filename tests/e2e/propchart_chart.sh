# ENTER on W. EUROPE (London) shows the chart of the London - Kansas path on the terminal:
# the surface in braille, the text grid over two columns a cell, the value lines right,
# "Esc" blinking; Esc brings the menu back in full with the same entry highlighted.
source "$(dirname "$0")/lib.sh"
e2e_init propchart-chart "$1" "$2"
e2e_sample_data

e2e_start propchart
e2e_wait_until "the propagation menu" e2e_row_has 13 "PROPAGATION MENU"
for _ in 1 2 3 4 5 6; do e2e_press ']'; done
[[ $(e2e_colours 22 1) == "37;41" ]] || e2e_fail "W. EUROPE not highlighted"

e2e_keys Enter
e2e_wait_until "the chart" e2e_row_has 1 "$(e2e_grid_text "Esc")"
e2e_row_has 1 "$(e2e_grid_text "W.EUROPE (London)")" || e2e_fail "title"
e2e_row_has 2 "$(e2e_grid_text "F-Layer Hops= 2   Miles= 4342")" || e2e_fail "hops and miles"
e2e_row_has 3 "$(e2e_grid_text "Solar Flux  =150  Beam = 44.1")" || e2e_fail "flux and beam"
e2e_row_has 25 "$(e2e_grid_text "UTC: 0       6      12     18      24")" || e2e_fail "hour axis"
# The frame's top edge (y = 30 and 31) is the lowest dot row of terminal row 4, from the
# frame's left edge (x = 60: column 16) to its right edge (x = 300: column 76).
[[ $(e2e_row 4) == *"  ⣀⣀⣀⣀"*"⣀⡀" ]] || e2e_fail "frame top: $(e2e_row 4)"
[[ $(e2e_row 10) =~ ⡇.*⢸⡇ ]] || e2e_fail "frame sides: $(e2e_row 10)"
[[ $(e2e_colours 2 17) == "37;40" ]] || e2e_fail "chart colours $(e2e_colours 2 17)"
[[ $(tmux_ display-message -p '#{cursor_flag}') == 0 ]] || e2e_fail "cursor shown on the chart"

e2e_keys x
e2e_keys Escape
e2e_wait_until "the menu again" e2e_row_has 13 "PROPAGATION MENU"
e2e_row_has 1 "WAVELYN PLUS: COMMUNICATIONS RECEIVER" || e2e_fail "status screen not redrawn"
[[ $(e2e_colours 22 1) == "37;41" ]] || e2e_fail "highlight moved"
e2e_screen_has "⣀" && e2e_fail "braille left on the text screen"
e2e_keys Q
e2e_wait_until "WV" e2e_row_has 1 "WV  -  SHORTWAVE SUITE MENU"
e2e_keys q
[[ $(e2e_wait_exit) == 0 ]] || e2e_fail "exit status $(cat "$E2E_DIR/status")"
echo "passed"
