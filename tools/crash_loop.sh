#!/usr/bin/env bash
# Kills the suite's programs with SIGKILL in the middle of their work and checks, after the
# next program has started, that nothing was lost. Prints its counts.
#
#   crash_loop.sh BIN_DIR import RUNS   a 200,000-record import of SW_UPD.DBF, killed at a
#                                       random moment of each run: the old database and its
#                                       index are intact or the new database is complete,
#                                       never anything between, and nothing is left behind
#   crash_loop.sh BIN_DIR swap ROUNDS   swaps of data sets (dbselect choosing a stored set,
#                                       dbselect making a new one, dbimport's D path),
#                                       killed before each of their renames (strace's fault
#                                       injection), then another program started: every
#                                       file is where the finished swap puts it
#
# The programs run on the virtual backend (tools/replay), the same code as on a terminal.
set -euo pipefail

bin=$1
mode=$2
count=$3
replay=$bin/replay
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
source_dir=$(cd "$(dirname "$0")/.." && pwd)

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# name and checksum of every entry, one per line: two directories compare as text
snapshot() { (cd "$1" && for f in $(ls -A); do echo "$f $(cksum <"$f")"; done); }

# The next program's start: each of the suite's programs sets right what a crash left.
next_program_start() {
  local directory=$1 which=$2
  case $which in
    0) "$replay" propchart --dir "$directory" --keys q >/dev/null ;;
    1) "$replay" dbselect --dir "$directory" --keys "{Esc}" >/dev/null ;;
    2) "$replay" dbimport --dir "$directory" --keys "n" >/dev/null ;;
    3) "$replay" linkmode --dir "$directory" --keys "{Enter}{Enter}{Enter}" >/dev/null ;;
  esac
}

# The demo broadcasts repeated 4,000 times: 68,000 rows that make 200,000 records.
make_large_update() {
  local rows=$scratch/rows.txt
  {
    grep -v '^[A-Z][A-Z ]*|' "$source_dir/tools/sample_data/sw_upd.txt"
    grep '^COUNTRY|' "$source_dir/tools/sample_data/sw_upd.txt"
    local data
    data=$(grep '^[A-Z][A-Z ]*|' "$source_dir/tools/sample_data/sw_upd.txt" | grep -v '^COUNTRY|')
    for ((i = 0; i < 4000; i++)); do echo "$data"; done
  } >"$rows"
  "$bin/make_dbf" sw "$rows" "$1" >/dev/null
}

import_loop() {
  local template=$scratch/template
  mkdir "$template"
  "$bin/make_sample_data" "$template" >/dev/null
  make_large_update "$template/SW_UPD.DBF"
  head -c $((121 * 3)) /dev/zero | tr '\0' 'o' >"$template/SWDB.DAT"
  printf 'ix' >"$template/INDX.DAT"
  # The uninterrupted import, twice: the second run's time (the files in the cache, as
  # for the killed runs) spreads the kill moments.
  local complete=$scratch/complete
  cp -r "$template" "$complete"
  "$replay" dbimport --dir "$complete" --keys ys >/dev/null
  rm -rf "$complete"
  cp -r "$template" "$complete"
  local started
  started=$(date +%s%N)
  "$replay" dbimport --dir "$complete" --keys ys >/dev/null
  local full_size
  full_size=$(stat -c %s "$complete/SWDB.DAT")
  ((full_size == 200000 * 121)) || fail "the uninterrupted import made $((full_size / 121)) records"
  # Kill moments spread over the whole run and a little after it.
  local run_ms
  run_ms=$((($(date +%s%N) - started) / 1000000 * 11 / 10 + 1))
  local old_kept=0 new_complete=0 in_between=0 left_behind=0
  for ((run = 1; run <= count; run++)); do
    local directory=$scratch/run
    rm -rf "$directory"
    cp -r "$template" "$directory"
    "$replay" dbimport --dir "$directory" --keys ys >/dev/null 2>&1 &
    local pid=$!
    local moment=$(((RANDOM * 32768 + RANDOM) % run_ms))
    sleep "$(printf '%d.%03d' $((moment / 1000)) $((moment % 1000)))"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    next_program_start "$directory" $((run % 4))
    if [[ -n $(cd "$directory" && ls -A | grep -v '^[A-Z_]*\.D[AB][TF]$') ]]; then
      left_behind=$((left_behind + 1))
    fi
    if cmp -s "$directory/SWDB.DAT" "$template/SWDB.DAT" &&
      cmp -s "$directory/INDX.DAT" "$template/INDX.DAT"; then
      old_kept=$((old_kept + 1))
    elif cmp -s "$directory/SWDB.DAT" "$complete/SWDB.DAT" && [[ ! -e $directory/INDX.DAT ]]; then
      new_complete=$((new_complete + 1))
    else
      in_between=$((in_between + 1))
    fi
  done
  echo "import: $count runs killed at random moments of a 200,000-record import:" \
    "$old_kept old database intact, $new_complete new database complete," \
    "$in_between in between, $left_behind with a file left behind"
  ((in_between == 0 && left_behind == 0)) || fail "data lost or left behind"
}

# A data set in use (KRV) and a stored one (ABC), each file with its own content.
lay_out_two_sets() {
  local directory=$1
  mkdir -p "$directory"
  "$bin/make_sample_data" "$directory" >/dev/null
  printf 'KRV ' >"$directory/FILENAME.DAT"
  for file in SWDB FLAG INDX; do
    printf 'krv %s' "$file" >"$directory/$file.DAT"
    printf 'abc %s' "$file" >"$directory/ABC$file.DAT"
  done
  cp "$directory/COM.DAT" "$directory/ABCCOM.DAT"
  printf 'abc' | dd of="$directory/ABCCOM.DAT" bs=1 seek=0 conv=notrunc status=none
  cp "$directory/COM.DAT" "$directory/WVCOM.DAT"
  printf '\002\000' | dd of="$directory/WVCOM.DAT" bs=1 seek=122 conv=notrunc status=none
  printf '\001\000' | dd of="$directory/COM.DAT" bs=1 seek=122 conv=notrunc status=none
  printf '%s\n' "NOTES|STATION|TIME|DAY|FREQUENCY" "English|RADIO NEDERLAND|1830|MONDAY|6.020" \
    >"$scratch/wv_rows.txt"
  "$bin/make_dbf" wv "$scratch/wv_rows.txt" "$directory/WV_UPD.DBF" >/dev/null
}

swap_loop() {
  # name, program, keys, number of renames
  local swaps=(
    "choose-stored dbselect ABC{Enter} 8"
    "make-new dbselect NEW{Enter}y{Esc} 8"
    "wv-import dbimport yd 5"
  )
  local kills=0 starts=0 consistent=0
  for ((round = 1; round <= count; round++)); do
    for swap in "${swaps[@]}"; do
      read -r name program keys renames <<<"$swap"
      for ((step = 1; step <= renames; step++)); do
        local next=$(((step + round) % 4))
        # What the uninterrupted swap and the same next program make.
        local reference=$scratch/reference
        rm -rf "$reference"
        lay_out_two_sets "$reference"
        "$replay" "$program" --dir "$reference" --keys "$keys" >/dev/null
        next_program_start "$reference" "$next"
        local directory=$scratch/swap
        rm -rf "$directory"
        lay_out_two_sets "$directory"
        # The shell that waits for the killed run says so on its own standard error.
        local status
        status=$(bash -c '"$@" >/dev/null 2>&1; echo $?' _ strace -f -o /dev/null \
          -e trace=renameat2 -e inject=renameat2:error=EIO:signal=KILL:when=$step \
          "$replay" "$program" --dir "$directory" --keys "$keys" 2>/dev/null)
        ((status == 137)) || fail "$name: no kill before rename $step (status $status)"
        kills=$((kills + 1))
        [[ -e $directory/SET-SWAP.intent ]] || fail "$name: no intent record after the kill"
        next_program_start "$directory" "$next"
        starts=$((starts + 1))
        # dbimport's D path rebuilds the database after its swap, which the kill stopped:
        # there the new database is left out of the comparison.
        local expected actual
        expected=$(snapshot "$reference")
        actual=$(snapshot "$directory")
        if [[ $name == wv-import ]]; then
          expected=$(grep -v '^SWDB.DAT ' <<<"$expected" || true)
          actual=$(grep -v '^SWDB.DAT ' <<<"$actual" || true)
        fi
        [[ $expected == "$actual" ]] ||
          fail "$name killed before rename $step:"$'\n'"$(diff <(echo "$expected") <(echo "$actual"))"
        consistent=$((consistent + 1))
      done
    done
  done
  echo "swap: $kills kills before a rename (3 swaps, $count rounds), $starts next-program" \
    "starts, $consistent of $kills left every file where the finished swap puts it"
}

case $mode in
  import) import_loop ;;
  swap) swap_loop ;;
  *) fail "mode: import or swap" ;;
esac
