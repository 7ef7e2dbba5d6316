# The tmux harness of the end-to-end tests. A test sources it and calls
#   e2e_init NAME BIN_DIR SOURCE_DIR
# then starts one program in an 80 x 25 pane of a private tmux server, types into it, and
# reads the screen. Frames are awaited through the backend's frame marks (the pane title
# "frame N", SUITE_FRAME_TITLE=1) and tmux's pane-title-changed hook, never by sleeping.

set -euo pipefail
export LC_ALL=C.UTF-8

E2E_TIMEOUT=${E2E_TIMEOUT:-15}

e2e_fail() {
  echo "FAIL: $*" >&2
  if [[ -n ${E2E_SERVER:-} ]] && tmux -L "$E2E_SERVER" has-session 2>/dev/null; then
    echo "--- screen (title: $(e2e_title)) ---" >&2
    tmux -L "$E2E_SERVER" capture-pane -p >&2 || true
  fi
  exit 1
}

e2e_cleanup() {
  if [[ -n ${E2E_SERVER:-} ]]; then tmux -L "$E2E_SERVER" kill-server 2>/dev/null || true; fi
  # kill-server leaves the socket file behind.
  if [[ -n ${E2E_SOCKET:-} ]]; then rm -f "$E2E_SOCKET"; fi
  if [[ -n ${E2E_DIR:-} ]]; then rm -rf "$E2E_DIR" "$E2E_DIR.data-home"; fi
}

# NAME names the tmux server; BIN_DIR holds the suite's binaries; the scratch directory
# $E2E_DIR is the programs' current directory.
e2e_init() {
  E2E_SERVER="term-$1-$$"
  E2E_BIN=$2
  E2E_SOURCE=$3
  E2E_DIR=$(mktemp -d -t suite-e2e-XXXXXX)
  # WV started where there is no COM.DAT works in the user's data home: the tests' own,
  # beside the scratch directory, never the real one.
  export XDG_DATA_HOME="$E2E_DIR.data-home"
  trap e2e_cleanup EXIT
  command -v tmux >/dev/null || e2e_fail "tmux is not installed"
}

tmux_() { tmux -L "$E2E_SERVER" "$@"; }

# The sample COM.DAT and TEMP.DAT of the demo in the scratch directory.
e2e_sample_data() { "$E2E_BIN/make_sample_data" "$E2E_DIR" >/dev/null || e2e_fail "no sample data"; }

# e2e_start COMMAND [COLUMNS ROWS]: runs COMMAND (a shell command line) in the scratch
# directory with the suite's binaries first on PATH. When it ends, its exit status goes to
# $E2E_DIR/status and the terminal's settings to $E2E_DIR/stty; the pane then stays open
# (waiting on a channel nobody signals) so that its final state can be read. With
# E2E_OUTPUT set, every byte the pane gets from its first on is logged to that file.
e2e_start() {
  local command=$1 columns=${2:-80} rows=${3:-25}
  local pane="tmux -L $E2E_SERVER wait-for go; cd '$E2E_DIR' && export PATH='$E2E_BIN':\$PATH SUITE_FRAME_TITLE=1;"
  pane+=" $command; echo \$? > status; stty -a > stty; tmux -L $E2E_SERVER wait-for -S exited;"
  pane+=" tmux -L $E2E_SERVER wait-for never"
  tmux -f /dev/null -L "$E2E_SERVER" new-session -d -x "$columns" -y "$rows" "$pane"
  E2E_SOCKET=$(tmux_ display-message -p '#{socket_path}')
  tmux_ set-option -g status off
  tmux_ set-hook -g pane-title-changed 'wait-for -S title'
  tmux_ set-hook -g alert-bell 'wait-for -S bell'
  tmux_ set-option -g bell-action any
  if [[ -n ${E2E_OUTPUT:-} ]]; then tmux_ pipe-pane -o "cat >>'$E2E_OUTPUT'"; fi
  tmux_ wait-for -S go
}

# e2e_start_shell: an interactive bash (job control: Ctrl-Z, fg) in the scratch directory
# with the suite's binaries first on PATH. Each prompt sets the title "prompt N", so a
# prompt is awaited like a frame (e2e_prompt_after).
e2e_start_shell() {
  local pane="cd '$E2E_DIR' && PATH='$E2E_BIN':\$PATH SUITE_FRAME_TITLE=1 PS1='$ '"
  pane+=" PROMPT_COMMAND='printf \"\\033]2;prompt %d\\a\" \$((++prompts))' exec bash --norc --noprofile -i"
  tmux -f /dev/null -L "$E2E_SERVER" new-session -d -x 80 -y 25 "$pane"
  E2E_SOCKET=$(tmux_ display-message -p '#{socket_path}')
  tmux_ set-option -g status off
  tmux_ set-hook -g pane-title-changed 'wait-for -S title'
  tmux_ set-hook -g alert-bell 'wait-for -S bell'
  tmux_ set-option -g bell-action any
}

# The number of the last prompt (0 before the first or while a program shows frames).
e2e_prompt() {
  local title
  title=$(e2e_title)
  if [[ $title == "prompt "* ]]; then echo "${title#prompt }"; else echo 0; fi
}
e2e_prompt_after() { (($(e2e_prompt) > $1)); }

# e2e_shell_command TEXT: types a command line at the prompt and waits for the next one.
e2e_shell_command() {
  local before
  before=$(e2e_prompt)
  e2e_keys "$1" Enter
  e2e_wait_until "the prompt after $1" e2e_prompt_after "$before"
}

e2e_title() { tmux_ display-message -p '#{pane_title}'; }

# e2e_wait_until WHAT COMMAND...: re-checks COMMAND after every frame until it succeeds.
# A frame mark that came before the wait began is remembered by tmux, so none is missed;
# the bounded wait only lets the check run again when no frame comes (the program ended).
e2e_wait_until() {
  local what=$1
  shift
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until "$@"; do
    ((SECONDS < deadline)) || e2e_fail "timed out waiting for $what"
    timeout 2 tmux -L "$E2E_SERVER" wait-for title || true
  done
}

# The number of the last frame ("frame 7" -> 7; 0 before the first).
e2e_frame() {
  local title
  title=$(e2e_title)
  if [[ $title == "frame "* ]]; then echo "${title#frame }"; else echo 0; fi
}

e2e_frame_after() { (($(e2e_frame) > $1)); }

# e2e_keys KEYS...: as tmux send-keys (key names such as Enter, Escape, Up, F1).
e2e_keys() { tmux_ send-keys "$@"; }

# e2e_press KEYS...: sends the keys and waits for the frame they cause.
e2e_press() {
  local before
  before=$(e2e_frame)
  e2e_keys "$@"
  e2e_wait_until "a frame after $*" e2e_frame_after "$before"
}

# Row N (1 to 25) as text, and with its SGR sequences.
# E2E_TARGET names another window to read (e2e_replay_handover).
e2e_row() { tmux_ capture-pane -p ${E2E_TARGET:+-t "$E2E_TARGET"} -S $(($1 - 1)) -E $(($1 - 1)); }
e2e_row_sgr() { tmux_ capture-pane -p -e ${E2E_TARGET:+-t "$E2E_TARGET"} -S $(($1 - 1)) -E $(($1 - 1)); }

e2e_row_has() { [[ $(e2e_row "$1") == *"$2"* ]]; }

# TEXT as the chart screen shows it: each cell of its 40-column text grid takes two
# terminal columns, the character in the first ("Miles" -> "M i l e s").
e2e_grid_text() {
  local text=$1 out="" i
  for ((i = 0; i < ${#text}; i++)); do out+="${text:i:1} "; done
  echo "${out% }"
}

# The screen as text, all rows.
e2e_screen() { tmux_ capture-pane -p; }
e2e_screen_has() { [[ $(e2e_screen) == *"$1"* ]]; }

# e2e_row_colours ROW: the colours of each of the row's 80 cells, one line a cell, as the SGR
# numbers of its foreground and background, "91;44" (39 and 49 for the defaults), read from
# capture-pane -e.
e2e_row_colours() {
  local line column=0 i=0 fg=39 bg=49 char params p
  line=$(e2e_row_sgr "$1")
  while ((i < ${#line})); do
    char=${line:i:1}
    if [[ $char == $'\e' ]]; then
      params=${line:i+2}
      params=${params%%m*}
      i=$((i + 3 + ${#params}))
      [[ -z $params ]] && params=0
      IFS=';' read -ra parts <<<"$params"
      for p in "${parts[@]}"; do
        case $p in
          0) fg=39 bg=49 ;;
          3[0-7] | 9[0-7] | 39) fg=$p ;;
          4[0-7] | 10[0-7] | 49) bg=$p ;;
        esac
      done
      continue
    fi
    column=$((column + 1))
    echo "$fg;$bg"
    i=$((i + 1))
  done
  # Past the end of what tmux printed: trailing blanks in the last colours.
  for ((; column < 80; column++)); do echo "$fg;$bg"; done
}

# e2e_colours ROW COLUMN: the colours of one cell.
e2e_colours() { e2e_row_colours "$1" | sed -n "$2p"; }

# e2e_colour_runs ROW: the row's colours as runs, "37;44x13 30;43x53 37;44x14".
e2e_colour_runs() {
  e2e_row_colours "$1" | uniq -c | while read -r count colours; do printf '%s ' "${colours}x$count"; done |
    sed 's/ $//'
}

# e2e_replay_handover LOG: shows what the terminal showed when a program last handed it
# on to the next, read from LOG (the pane's output from tmux pipe-pane): the output up to
# the last frame mark "frame 0" (written at every hand-over) is replayed in a window of its
# own, which e2e_row, e2e_row_sgr and e2e_colours then read until e2e_replay_end. Between
# programs of the suite nothing is drawn again, so a screen that the next program replaces
# at once is seen this way.
e2e_replay_handover() {
  local log=$1 cut="$E2E_DIR/.replayed" at
  at=$(grep -a -b -o $'\e]2;frame 0\a' "$log" | tail -1 | cut -d: -f1)
  [[ -n $at ]] || e2e_fail "no hand-over in $log"
  head -c "$at" "$log" >"$cut"
  tmux_ new-window -d -n replay "stty raw -echo; cat '$cut'; tmux -L $E2E_SERVER wait-for -S replayed; tmux -L $E2E_SERVER wait-for never"
  timeout "$E2E_TIMEOUT" tmux -L "$E2E_SERVER" wait-for replayed || e2e_fail "replay did not end"
  E2E_TARGET=replay
}

e2e_replay_end() {
  tmux_ kill-window -t replay
  E2E_TARGET=
}

# Waits for a beep (the BEL the backend sends, seen through tmux's alert-bell hook).
e2e_wait_bell() {
  timeout "$E2E_TIMEOUT" tmux -L "$E2E_SERVER" wait-for bell || e2e_fail "no beep"
}

# Waits until the program has ended and prints its exit status.
e2e_wait_exit() {
  timeout "$E2E_TIMEOUT" tmux -L "$E2E_SERVER" wait-for exited || e2e_fail "the program did not end"
  cat "$E2E_DIR/status"
}

# The terminal is back as the shell had it: the program's own screen left, cursor shown,
# autowrap on, line editing and echo on.
e2e_check_restored() {
  [[ $(tmux_ display-message -p '#{alternate_on}') == 0 ]] || e2e_fail "alternate screen still on"
  [[ $(tmux_ display-message -p '#{cursor_flag}') == 1 ]] || e2e_fail "cursor still hidden"
  [[ $(tmux_ display-message -p '#{wrap_flag}') == 1 ]] || e2e_fail "autowrap still off"
  local settings
  settings=$(cat "$E2E_DIR/stty")
  [[ $settings =~ (^|[[:space:]])icanon([[:space:]]|$) ]] || e2e_fail "icanon off: $settings"
  [[ $settings =~ (^|[[:space:]])echo([[:space:]]|$) ]] || e2e_fail "echo off: $settings"
  [[ $settings =~ (^|[[:space:]])icrnl([[:space:]]|$) ]] || e2e_fail "icrnl off: $settings"
  [[ $settings =~ (^|[[:space:]])opost([[:space:]]|$) ]] || e2e_fail "opost off: $settings"
}
