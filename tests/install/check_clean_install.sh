#!/usr/bin/env bash
# Installs each package in a minimal Debian 12 chroot without recommended packages, runs its
# programs, purges it with what it brought, and checks that the chroot's files are as before.
# Needs root, debootstrap and the Debian mirror; not part of the test run.
# Usage: check_clean_install.sh DEB_DIR [CHROOT]   (CHROOT: made with debootstrap when missing)
set -uo pipefail
debs=$(cd "$1" && pwd)
root=${2:-/var/tmp/tarvex-chroot}
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

if [ ! -x "$root/usr/bin/apt-get" ]; then
    debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian >/dev/null ||
        exit 1
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
trap 'umount "$root/dev/pts" "$root/proc"; rm -rf "$root/tmp/debs"' EXIT
in_root() { chroot "$root" env DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8 sh -c "$1"; }
# Every file an install could leave: all but the folders that change by themselves.
files() {
    (cd "$root" && find . -xdev \( -path ./proc -o -path ./dev -o -path ./sys -o -path ./tmp \
        -o -path ./run -o -path ./var/cache -o -path ./var/lib/apt/lists -o -path ./var/log \
        -o -path ./root \) -prune -o -print | LC_ALL=C sort)
}
in_root 'apt-get update -qq' || exit 1
# apt's own record of automatically installed packages appears with the first install of all.
in_root 'touch /var/lib/apt/extended_states'
mkdir -p "$root/tmp/debs"
cp "$debs"/tarvex-cli_*.deb "$debs"/tarvex_*.deb "$root/tmp/debs/"

check_round_trip() {
    local what=$1 install=$2 run=$3 purge=$4
    local before after
    before=$(files)
    in_root "apt-get install -y -qq --no-install-recommends $install" >/dev/null ||
        fail "$what: install failed"
    in_root "$run" || fail "$what: its programs did not run"
    in_root "apt-get purge -y -qq --autoremove $purge" >/dev/null || fail "$what: purge failed"
    after=$(files)
    [ "$before" = "$after" ] ||
        fail "$what left files behind: $(diff <(echo "$before") <(echo "$after") | grep '^[<>]')"
    [ -z "$(in_root 'dpkg -l | awk "NR > 5 && !/^ii/"')" ] || fail "$what left package states"
}

check_round_trip tarvex-cli '/tmp/debs/tarvex-cli_*.deb' \
    'tarvex-cli --version && tarvex-sim --version &&
     { tarvex-sim --module card=3,type=4 --instant --link /tmp/bus >/dev/null 2>&1 & sim=$!; sleep 1;
       TARVEX_PORTS=/tmp/bus tarvex-cli search 2>/dev/null | grep -q "	3	RX-830	"; found=$?;
       kill $sim; exit $found; }' \
    tarvex-cli
check_round_trip tarvex '/tmp/debs/tarvex-cli_*.deb /tmp/debs/tarvex_*.deb' \
    'tarvex --version && fc-list :lang=zh family | grep -q .' \
    'tarvex tarvex-cli'

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "clean install and purge of both packages in order"
