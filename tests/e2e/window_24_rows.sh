# In a window of 80 x 24 (the size most terminal emulators open at, and tmux does not
# grow on request) every program shows its screen with one row left out: the lowest row
# that carries nothing, else the one farthest from the cursor. WV, propchart, dbimport,
# dbselect and linkmode in turn; the window grown to 25 rows shows the whole screen; one
# of 23 rows gets the size message.
source "$(dirname "$0")/lib.sh"
e2e_init window-24-rows "$1" "$2"
e2e_sample_data

wv_menu() { e2e_wait_until "the WV menu $1" e2e_row_has 24 "Press 1, 2, 3, 4, N or Q"; }

e2e_start WV 80 24
wv_menu "in 24 rows"
e2e_row_has 1 "WV  -  SHORTWAVE SUITE MENU" || e2e_fail "title: $(e2e_row 1)"
e2e_row_has 8 "Q   Quit" || e2e_fail "menu: $(e2e_row 8)"

e2e_keys 1
e2e_wait_until "propchart" e2e_row_has 12 "PROPAGATION MENU"
e2e_row_has 9 "Enter Command:" || e2e_fail "command row: $(e2e_row 9)"
e2e_row_has 23 "<ENTER>" || e2e_fail "legend: $(e2e_row 23)"
e2e_row_has 24 "(P)lot" || e2e_fail "legend: $(e2e_row 24)"
[[ $(tmux_ display-message -p '#{cursor_y}') == 8 ]] || e2e_fail "cursor not on the command row"
e2e_keys q
wv_menu "after propchart"

e2e_keys 2
e2e_wait_until "dbimport's question" e2e_row_has 9 "Database? (Y/n)"
e2e_keys Escape
wv_menu "after dbimport"

e2e_keys 3
e2e_wait_until "dbselect" e2e_row_has 9 "Enter File Name:"
e2e_row_has 13 "File in Use:" || e2e_fail "set in use: $(e2e_row 13)"
e2e_keys Enter
wv_menu "after dbselect"

e2e_keys 4
e2e_wait_until "linkmode" e2e_row_has 9 "Alt.Term Mode="
e2e_keys Enter Enter Enter
wv_menu "after linkmode"

tmux_ resize-window -x 80 -y 25
e2e_wait_until "the whole screen" e2e_row_has 25 "Press 1, 2, 3, 4, N or Q"
tmux_ resize-window -x 80 -y 23
e2e_wait_until "the size message" e2e_row_has 1 "Terminal is 80x23; this program needs 80x25."
tmux_ resize-window -x 80 -y 24
wv_menu "in 24 rows again"
e2e_keys Q
[[ $(e2e_wait_exit) == 0 ]] || e2e_fail "exit status $(cat "$E2E_DIR/status")"
e2e_check_restored
echo "passed"
