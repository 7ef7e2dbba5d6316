# In a window smaller than 80 x 25 the program says so, with the way out, and waits; keys
# typed meanwhile are dropped with a beep; once the window is large enough its screen
# comes back in full, and it goes on.
source "$(dirname "$0")/lib.sh"
e2e_init small-window "$1" "$2"

e2e_start WV 60 20
e2e_wait_until "the size message" e2e_row_has 1 "Terminal is 60x20; this program needs 80x25."
[[ $(e2e_row 2) == "Make the window at least 80x25, or press Ctrl-C to leave." ]] ||
  e2e_fail "no way out named: $(e2e_row 2)"
# 1 would start propchart, ] and q do nothing at WV's menu: all dropped, with a beep.
e2e_keys 1
e2e_wait_bell
e2e_keys "]q"
e2e_wait_bell
tmux_ resize-window -x 80 -y 25
e2e_wait_until "the WV menu" e2e_row_has 1 "WV  -  SHORTWAVE SUITE MENU"
e2e_row_has 25 "Press 1, 2, 3, 4, N or Q" || e2e_fail "menu not drawn in full"

tmux_ resize-window -x 79 -y 30
e2e_wait_until "the size message" e2e_row_has 1 "Terminal is 79x30; this program needs 80x25."
tmux_ resize-window -x 100 -y 30
e2e_wait_until "the WV menu" e2e_row_has 1 "WV  -  SHORTWAVE SUITE MENU"
e2e_row_has 6 "4   linkmode" || e2e_fail "menu not drawn in full"
[[ $(e2e_row 26) =~ ^\ *$ ]] || e2e_fail "row 26 not blank: $(e2e_row 26)"

e2e_keys q
[[ $(e2e_wait_exit) == 0 ]] || e2e_fail "exit status $(cat "$E2E_DIR/status")"
e2e_check_restored
echo "passed"
