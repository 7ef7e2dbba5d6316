# In a locale whose character set is not UTF-8 nothing above 127 is sent: WV's and
# propchart's screens and the chart come in plain ASCII stand-ins (box lines as = and |,
# the degree sign as o, the chart's curves in ASCII). SUITE_UTF8=1 gives UTF-8 back.
source "$(dirname "$0")/lib.sh"
e2e_init c-locale "$1" "$2"
e2e_sample_data

E2E_OUTPUT="$E2E_DIR/output"
e2e_start "LC_ALL=C WV"
e2e_wait_until "the WV menu" e2e_row_has 1 "WV  -  SHORTWAVE SUITE MENU"
e2e_row_has 2 "===========================" || e2e_fail "title line: $(e2e_row 2)"
e2e_keys 1
e2e_wait_until "propchart" e2e_row_has 13 "PROPAGATION MENU"
e2e_row_has 16 "94o38'W" || e2e_fail "degree sign: $(e2e_row 16)"
e2e_row_has 14 "=======+=====" || e2e_fail "box line: $(e2e_row 14)"
e2e_keys Enter
e2e_wait_until "the chart" e2e_row_has 1 "$(e2e_grid_text "Esc")"
e2e_wait_until "the chart's axis" e2e_row_has 25 "$(e2e_grid_text "UTC:")"
chart=$(e2e_screen)
[[ $chart == *"|"*"_"* ]] || e2e_fail "no curves drawn: $chart"
e2e_keys Escape
e2e_wait_until "the menu again" e2e_row_has 13 "PROPAGATION MENU"
e2e_keys q
e2e_wait_until "WV" e2e_row_has 25 "Press 1, 2, 3, 4, N or Q"
e2e_keys Q
[[ $(e2e_wait_exit) == 0 ]] || e2e_fail "exit status $(cat "$E2E_DIR/status")"
high=$(LC_ALL=C tr -d '\000-\177' <"$E2E_DIR/output" | wc -c)
((high == 0)) || e2e_fail "$high bytes above 127 sent"

# A second server of its own: the first one may still be going away.
tmux_ kill-server
rm -f "$E2E_SOCKET"
E2E_SERVER+=-forced
E2E_OUTPUT=
e2e_start "LC_ALL=C SUITE_UTF8=1 propchart"
e2e_wait_until "propchart" e2e_row_has 13 "PROPAGATION MENU"
e2e_row_has 16 "94°38'W" || e2e_fail "SUITE_UTF8=1: $(e2e_row 16)"
echo "passed"
