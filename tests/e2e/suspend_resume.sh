# Ctrl-Z stops a program as a job: the shell's terminal comes back (main screen, cursor,
# line editing and echo) and the program sees no key; fg takes the terminal again and
# draws the whole screen as it was. A stop from outside (kill -TSTP, kill -STOP) and fg
# give the same: raw keys, not echoed, and the screen redrawn.
source "$(dirname "$0")/lib.sh"
e2e_init suspend "$1" "$2"
e2e_sample_data

highlighted_row() { tmux_ capture-pane -p -e | grep -n $'\e\\[41m' | head -1 | cut -d: -f1; }
stopped() { e2e_screen_has "Stopped"; }
check_shell_has_terminal() {
  [[ $(tmux_ display-message -p '#{alternate_on}') == 0 ]] || e2e_fail "still on the program's screen"
  [[ $(tmux_ display-message -p '#{cursor_flag}') == 1 ]] || e2e_fail "cursor hidden at the prompt"
  e2e_shell_command "stty -a > stty"
  e2e_check_restored
}
# fg: the program's screen in full, with the highlight where it was.
resume() {
  local row=$1 before
  before=$(e2e_frame)
  e2e_keys "fg" Enter
  e2e_wait_until "the menu again" e2e_row_has 13 "PROPAGATION MENU"
  [[ $(tmux_ display-message -p '#{alternate_on}') == 1 ]] || e2e_fail "not on the program's screen"
  e2e_row_has 1 "WAVELYN PLUS" || e2e_fail "row 1 not drawn again: $(e2e_row 1)"
  e2e_row_has 25 "(Q)uit" || e2e_fail "row 25 not drawn again: $(e2e_row 25)"
  [[ $(highlighted_row) == "$row" ]] || e2e_fail "highlight on row $(highlighted_row), not $row"
}

e2e_start_shell
e2e_wait_until "the first prompt" e2e_prompt_after 0
e2e_keys "propchart & echo \$! > pid; fg" Enter
e2e_wait_until "the propagation menu" e2e_row_has 13 "PROPAGATION MENU"
first=$(highlighted_row)
e2e_press "]"
second=$(highlighted_row)
((second == first + 1)) || e2e_fail "] moved the highlight from $first to $second"

e2e_keys C-z
e2e_wait_until "the job stopped" stopped
check_shell_has_terminal
resume "$second"
# Keys are raw again: ] moves the highlight and is not echoed.
e2e_press "]"
[[ $(highlighted_row) == $((second + 1)) ]] || e2e_fail "] after fg: highlight on $(highlighted_row)"
e2e_screen_has "]]" && e2e_fail "a key was echoed"

for signal in TSTP STOP; do
  kill "-$signal" "$(cat "$E2E_DIR/pid")"
  e2e_wait_until "the job stopped by SIG$signal" stopped
  e2e_keys "clear" Enter
  e2e_wait_until "the screen cleared" eval '! stopped'
  resume $((second + 1))
  e2e_press "["
  e2e_press "]"
  [[ $(highlighted_row) == $((second + 1)) ]] || e2e_fail "keys after SIG$signal: highlight on $(highlighted_row)"
done

before=$(e2e_prompt)
e2e_keys q
# propchart starts WV, which is on PATH; it ends with Q.
e2e_wait_until "WV" e2e_row_has 1 "WV  -  SHORTWAVE SUITE MENU"
e2e_keys Q
e2e_wait_until "the prompt after WV" e2e_prompt_after "$before"
check_shell_has_terminal

# At dbimport's second question any key imports the update file: Ctrl-Z is no key there.
"$E2E_BIN/make_dbf" sw "$E2E_SOURCE/tools/sample_data/sw_upd.txt" "$E2E_DIR/SW_UPD.DBF" >/dev/null
e2e_keys "dbimport" Enter
e2e_wait_until "the first question" e2e_row_has 9 "IMPORT KRV Database? (Y/n)"
e2e_keys Y
e2e_wait_until "the second question" e2e_row_has 9 "PRESS (S) for SW_UPD.DBF or (D) for WV_UPD.DBF"
e2e_keys C-z
e2e_wait_until "dbimport stopped" stopped
e2e_keys "clear; fg" Enter
e2e_wait_until "the second question again" e2e_row_has 9 "PRESS (S) for SW_UPD.DBF"
[[ ! -e "$E2E_DIR/SWDB.DAT" ]] || e2e_fail "Ctrl-Z started the import"
before=$(e2e_prompt)
e2e_keys C-c
e2e_wait_until "the prompt after Ctrl-C" e2e_prompt_after "$before"
[[ ! -e "$E2E_DIR/SWDB.DAT" ]] || e2e_fail "the import ran"
check_shell_has_terminal
echo "passed"
