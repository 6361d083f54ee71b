#!/usr/bin/env bash
# Runs the bash completion of tarvex-cli as bash runs it on Tab, for a few command lines, and
# checks that each command's options are those its --help lists.
# Usage: check_completion.sh COMPLETION_FILE BIN_DIR
set -uo pipefail
completion=$1
export PATH="$2:$PATH"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# shellcheck source=/dev/null
source "$completion"
# The words of a command line, the last one being completed: the candidates, one a line, sorted.
complete_words() {
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _tarvex_cli
    printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort
}
expect() {
    local want=$1
    shift
    local got
    got=$(complete_words "$@")
    [ "$got" = "$want" ] || fail "'$*': expected [$(echo $want)], got [$(echo $got)]"
}

expect $'apply' tarvex-cli ap
expect $'read\nrestore' tarvex-cli re
expect $'--dry-run' tarvex-cli apply golden.cfg --d
expect $'--all-fields' tarvex-cli diff a.cfg b.cfg --all
expect $'show' tarvex-cli config s
expect $'--json' tarvex-cli config show x.cfg --j
expect '' tarvex-cli info --card ''

# --port offers the device paths of the port list, with those of TARVEX_PORTS.
export TARVEX_PORTS="$work/bus-a:$work/bus-b"
expect "$work/bus-a"$'\n'"$work/bus-b" tarvex-cli info --port "$work/bus"
unset TARVEX_PORTS

# A file where the command takes one, a folder where it takes a backup's.
mkdir "$work/line-42"
touch "$work/golden.cfg"
expect "$work/golden.cfg" tarvex-cli send "$work/gol"
expect "$work/golden.cfg" tarvex-cli read --port 1 --card 5 -o "$work/gol"
expect "$work/line-42" tarvex-cli restore "$work/li"
expect '' tarvex-cli restore "$work/gol"

# Every command's options, as its own --help lists them.
for command in read send diff info apply backup restore search ports 'config new' 'config show'; do
    # shellcheck disable=SC2086
    listed=$(tarvex-cli $command --help 2>&1 | sed -n '/^Options:/,/^$/p' |
        grep -oE '(^|[ ,])--?[a-z][a-z-]*' | tr -d ' ,' | LC_ALL=C sort -u)
    # shellcheck disable=SC2086
    offered=$(complete_words tarvex-cli $command - | LC_ALL=C sort -u)
    [ -n "$listed" ] || fail "tarvex-cli $command --help lists no option"
    [ "$listed" = "$offered" ] ||
        fail "tarvex-cli $command: --help lists [$(echo $listed)], completion offers [$(echo $offered)]"
done

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "completion in order"
