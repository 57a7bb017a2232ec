#!/usr/bin/env bash
# The bash completion <file> offers the options, the masks quoted after -m,
# and folders only (a file is never offered), also after "--".
set -uo pipefail
completion=${1:?usage: completion.sh FILE}
# shellcheck source=/dev/null
source "$completion"
status=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/src" "$work/-odd" "$work/space d"
touch "$work/src.~pa" "$work/file"
cd "$work" || exit 1

expect() { # <expected, one per line> <words...>
    local expected=$1
    shift
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    _brivane
    local got
    got=$(printf '%s\n' "${COMPREPLY[@]}" | sort)
    if [ "$got" != "$(printf '%s\n' "$expected" | sort)" ]; then
        echo "FAIL: completing '$*': got [$got], expected [$expected]"
        status=1
    fi
}

expect $'--clean' brivane --c
expect $'--list' brivane --l
expect $'--dry-run' brivane --clean --d
expect $'--recursive' brivane --clean --r
expect $'\'*.~??\'\n\'*.BAK\'\n\'*.*\'\n\'*.EXE\'\n\'*.TXT\'' brivane --clean -m ''
expect $'\'*.BAK\'' brivane --list --mask "'*.B"
expect $'src' brivane --clean sr
expect $'space d' brivane --list sp
expect $'-odd' brivane --clean -- -o
expect '' brivane --list fi
exit $status
