# WV starts propchart in its place; the propagation menu shows in its colours and its
# highlight moves; Q starts WV again, and Q there ends the suite with the terminal restored.
source "$(dirname "$0")/lib.sh"
e2e_init propchart-from-wv "$1" "$2"
e2e_sample_data

e2e_start WV
e2e_wait_until "the WV menu" e2e_row_has 1 "WV  -  SHORTWAVE SUITE MENU"
e2e_keys 1
e2e_wait_until "the propagation menu" e2e_row_has 13 "PROPAGATION MENU"
e2e_row_has 25 "(Q)uit" || e2e_fail "legend missing"
[[ $(e2e_colours 25 73) == "91;44" ]] || e2e_fail "legend colours $(e2e_colours 25 73)"
[[ $(tmux_ display-message -p '#{alternate_on}') == 1 ]] || e2e_fail "not on the alternate screen"
e2e_row_has 1 "WAVELYN PLUS: COMMUNICATIONS RECEIVER" || e2e_fail "status screen missing"
e2e_row_has 16 "N. AMERICA (Kansas)    94°38'W  39°06'N" || e2e_fail "region list missing"
[[ $(e2e_colours 16 1) == "37;41" ]] || e2e_fail "highlight colours $(e2e_colours 16 1)"

# The cursor waits behind "Enter Command:" (row 9, column 15; tmux counts from 0).
[[ $(tmux_ display-message -p '#{cursor_flag} #{cursor_y} #{cursor_x}') == "1 8 14" ]] ||
  e2e_fail "cursor $(tmux_ display-message -p '#{cursor_flag} #{cursor_y} #{cursor_x}')"

e2e_press ']'
[[ $(e2e_colours 16 1) == "30;106" ]] || e2e_fail "old entry colours $(e2e_colours 16 1)"
[[ $(e2e_colours 17 39) == "37;41" ]] || e2e_fail "new highlight colours $(e2e_colours 17 39)"

e2e_keys Q
e2e_wait_until "the WV menu again" e2e_row_has 1 "WV  -  SHORTWAVE SUITE MENU"
e2e_keys Q
[[ $(e2e_wait_exit) == 0 ]] || e2e_fail "exit status $(cat "$E2E_DIR/status")"
e2e_check_restored
echo "passed"
