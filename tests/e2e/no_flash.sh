# Between the programs of the suite the terminal stays on the program's own screen: WV
# starting propchart, propchart starting WV, WV running linkmode and coming back, WV
# starting dbselect, which starts WV: no switch to the shell's screen (CSI ? 1049 l) and no
# clearing of the screen (CSI 2 J) on the way: WV's start enters the program's screen and
# clears it once, and only the very end leaves it, once.
source "$(dirname "$0")/lib.sh"
e2e_init no-flash "$1" "$2"
e2e_sample_data

wv_menu() { e2e_wait_until "the WV menu $1" e2e_row_has 25 "Press 1, 2, 3, 4, N or Q"; }
count() { grep -a -o "$1" "$E2E_DIR/output" | wc -l; }

E2E_OUTPUT="$E2E_DIR/output"
e2e_start WV
wv_menu "at the start"
e2e_keys 1
e2e_wait_until "propchart" e2e_row_has 13 "PROPAGATION MENU"
e2e_keys q
e2e_wait_until "propchart gone" eval '! e2e_row_has 13 "PROPAGATION MENU"'
wv_menu "after propchart"
e2e_keys 4
e2e_wait_until "linkmode" e2e_row_has 9 "Alt.Term Mode="
e2e_keys Enter Enter Enter
e2e_wait_until "linkmode gone" eval '! e2e_row_has 9 "Alt.Term Mode="'
wv_menu "after linkmode"
e2e_keys 3
e2e_wait_until "dbselect" e2e_row_has 9 "Enter File Name:"
e2e_keys Enter
e2e_wait_until "dbselect gone" eval '! e2e_row_has 9 "Enter File Name:"'
wv_menu "after dbselect"
(($(count $'\e\\[?1049l') == 0)) || e2e_fail "the shell's screen shown between programs"
(($(count $'\e\\[?1049h') == 1)) || e2e_fail "the program's screen entered again"
(($(count $'\e\\[2J') == 1)) || e2e_fail "the screen cleared between programs"
# Five hand-overs and a hand-back.
(($(count $'\e\\]2;frame 0\a') == 6)) || e2e_fail "$(count $'\e\\]2;frame 0\a') hand-overs"

e2e_keys Q
[[ $(e2e_wait_exit) == 0 ]] || e2e_fail "exit status $(cat "$E2E_DIR/status")"
e2e_check_restored
(($(count $'\e\\[?1049l') == 1)) || e2e_fail "the end left the program's screen $(count $'\e\\[?1049l') times"
echo "passed"
