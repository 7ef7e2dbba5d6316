# Keys typed quickly across a program switch all reach the program they were meant for:
# 1]]] at WV starts propchart with the highlight moved three entries down; q1] at
# propchart goes back to WV, which starts propchart again, moved one entry. Nothing is
# lost or doubled.
source "$(dirname "$0")/lib.sh"
e2e_init type-ahead "$1" "$2"
e2e_sample_data

highlighted_row() { tmux_ capture-pane -p -e | grep -n $'\e\\[41m' | head -1 | cut -d: -f1; }
highlight_on() { e2e_row_has 13 "PROPAGATION MENU" && [[ $(highlighted_row) == "$1" ]]; }

e2e_start WV
e2e_wait_until "the WV menu" e2e_row_has 1 "WV  -  SHORTWAVE SUITE MENU"
e2e_keys "1]]]"
e2e_wait_until "the highlight on the fourth entry" highlight_on 19
e2e_keys "q1]"
e2e_wait_until "the highlight on the second entry" highlight_on 17
# Nothing more arrives: one more ] moves it one entry.
e2e_press "]"
[[ $(highlighted_row) == 18 ]] || e2e_fail "highlight on row $(highlighted_row) after ]"
e2e_keys q
e2e_wait_until "the WV menu" e2e_row_has 1 "WV  -  SHORTWAVE SUITE MENU"
e2e_keys Q
[[ $(e2e_wait_exit) == 0 ]] || e2e_fail "exit status $(cat "$E2E_DIR/status")"
e2e_check_restored
echo "passed"
