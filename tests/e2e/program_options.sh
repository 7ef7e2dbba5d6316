# Every program answers --help and --version on standard output with status 0, and an
# unknown option or an argument on standard error with status 2; none of them needs a
# terminal or creates a file for it. The third argument is the version the build names;
# the fourth, where the commands shortwave-suite and sked2dbf are in another folder than
# the other programs (installed: bin and libexec/shortwave-suite), is their folder.
source "$(dirname "$0")/lib.sh"
e2e_init program-options "$1" "$2"
version=$3
commands=${4:-$E2E_BIN}

# run PROGRAM ARGUMENTS...: the program in the empty scratch directory without a terminal;
# its status in $status, its output and errors in the files $out and $err.
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"; e2e_cleanup' EXIT
run() {
  local folder=$E2E_BIN
  [[ $1 == shortwave-suite || $1 == sked2dbf ]] && folder=$commands
  status=0
  (cd "$E2E_DIR" && "$folder/$1" "${@:2}" </dev/null >"$out" 2>"$err") || status=$?
  [[ -z $(ls -A "$E2E_DIR") ]] || e2e_fail "$* left files: $(ls -A "$E2E_DIR")"
}

for program in propchart dbimport dbselect linkmode WV shortwave-suite; do
  run "$program" --help
  ((status == 0)) || e2e_fail "$program --help: status $status"
  [[ $(head -n 1 "$out") == "Usage: $program [OPTION]..." ]] || e2e_fail "$program --help: $(head -n 1 "$out")"
  grep -q -- "--version" "$out" || e2e_fail "$program --help names no --version"
  grep -q "^Environment:" "$out" || e2e_fail "$program --help names no environment"
  long=$(awk 'length($0) > 80' "$out")
  [[ -z $long ]] || e2e_fail "$program --help: a line over 80 columns: $long"
  [[ ! -s $err ]] || e2e_fail "$program --help wrote errors: $(cat "$err")"

  run "$program" --version
  ((status == 0)) || e2e_fail "$program --version: status $status"
  [[ $(cat "$out") == "$program (shortwave-suite) $version" ]] || e2e_fail "$program --version: $(cat "$out")"

  run "$program" --bogus
  ((status == 2)) || e2e_fail "$program --bogus: status $status"
  [[ ! -s $out ]] || e2e_fail "$program --bogus wrote to its output"
  [[ $(head -n 1 "$err") == "$program: unknown option '--bogus'" ]] || e2e_fail "$program --bogus: $(cat "$err")"

  run "$program" COM.DAT
  ((status == 2)) || e2e_fail "$program COM.DAT: status $status"
  grep -q "unexpected argument 'COM.DAT'" "$err" || e2e_fail "$program COM.DAT: $(cat "$err")"

  # Without options the program runs as before: without a terminal it refuses.
  run "$program"
  ((status == 1)) || e2e_fail "$program without a terminal: status $status"
  grep -q "needs a terminal" "$err" || e2e_fail "$program without a terminal: $(cat "$err")"
done

# shortwave-suite is the WV stand-in under the suite's name: the same help but for the name.
run WV --help
wv_help=$(sed -e '1s/^Usage: WV /Usage: shortwave-suite /' -e 's/See WV(1)/See shortwave-suite(1)/' "$out")
run shortwave-suite --help
[[ $(cat "$out") == "$wv_help" ]] || e2e_fail "shortwave-suite --help is not WV's: $(cat "$out")"

# sked2dbf takes file names and needs no terminal: without one it asks for the schedule.
run sked2dbf --help
((status == 0)) || e2e_fail "sked2dbf --help: status $status"
[[ $(head -n 1 "$out") == "Usage: sked2dbf [OPTION]... SCHEDULE [OUTPUT]" ]] ||
  e2e_fail "sked2dbf --help: $(head -n 1 "$out")"
long=$(awk 'length($0) > 80' "$out")
[[ -z $long ]] || e2e_fail "sked2dbf --help: a line over 80 columns: $long"
run sked2dbf --version
[[ $status == 0 && $(cat "$out") == "sked2dbf (shortwave-suite) $version" ]] ||
  e2e_fail "sked2dbf --version: status $status, $(cat "$out")"
run sked2dbf --bogus
((status == 2)) || e2e_fail "sked2dbf --bogus: status $status"
[[ $(head -n 1 "$err") == "sked2dbf: unknown option '--bogus'" ]] || e2e_fail "sked2dbf --bogus: $(cat "$err")"
run sked2dbf
((status == 2)) || e2e_fail "sked2dbf without a schedule: status $status"
grep -q "no schedule file named" "$err" || e2e_fail "sked2dbf without a schedule: $(cat "$err")"
run sked2dbf missing.csv
((status == 1)) || e2e_fail "sked2dbf missing.csv: status $status"
grep -q "cannot read missing.csv" "$err" || e2e_fail "sked2dbf missing.csv: $(cat "$err")"

# A full standard output is reported, not ignored.
if [[ -w /dev/full ]]; then
  status=0
  "$E2E_BIN/propchart" --help >/dev/full 2>"$err" || status=$?
  ((status == 1)) || e2e_fail "--help into a full output: status $status"
  grep -q "cannot write" "$err" || e2e_fail "--help into a full output: $(cat "$err")"
fi
echo "passed"
