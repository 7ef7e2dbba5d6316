# A paste (tmux's paste-buffer -p, which marks it as the program asks) runs no command:
# at propchart's menu "q]]" only beeps; in the station field the pasted text is typed in,
# and what follows a pasted Enter is dropped with a beep. The terminal is asked to mark
# pastes while the program runs, and no longer once it has ended.
source "$(dirname "$0")/lib.sh"
e2e_init paste "$1" "$2"
e2e_sample_data

highlighted_row() { tmux_ capture-pane -p -e | grep -n $'\e\\[41m' | head -1 | cut -d: -f1; }
paste() { tmux_ set-buffer -- "$1" && tmux_ paste-buffer -p; }
last_paste_mode() { grep -a -o $'\e\\[?2004[hl]' "$E2E_DIR/output" | tail -n 1; }

E2E_OUTPUT="$E2E_DIR/output"
e2e_start propchart
e2e_wait_until "the menu" e2e_row_has 13 "PROPAGATION MENU"
[[ $(last_paste_mode) == $'\e[?2004h' ]] || e2e_fail "pastes are not marked"
row=$(highlighted_row)
paste "q]]"
e2e_wait_bell
e2e_press "]"
[[ $(highlighted_row) == $((row + 1)) ]] || e2e_fail "the paste moved the highlight"
e2e_row_has 13 "PROPAGATION MENU" || e2e_fail "the pasted q ran"

e2e_keys S
e2e_wait_until "the station field" e2e_row_has 9 "Transmitter Station (Max 25 Chars):"
paste $'RADIO AB\rq2ys'
e2e_wait_bell
e2e_wait_until "the pasted name" e2e_row_has 9 "(Max 25 Chars): RADIO AB"
e2e_row_has 9 "RADIO ABq" && e2e_fail "text after the pasted Enter was typed"
e2e_keys Enter
e2e_wait_until "the command prompt" e2e_row_has 9 "Enter Command:"
e2e_keys q
e2e_wait_until "WV" e2e_row_has 1 "WV  -  SHORTWAVE SUITE MENU"
e2e_keys Q
[[ $(e2e_wait_exit) == 0 ]] || e2e_fail "exit status $(cat "$E2E_DIR/status")"
[[ $(last_paste_mode) == $'\e[?2004l' ]] || e2e_fail "pastes still marked after the end"
echo "passed"
