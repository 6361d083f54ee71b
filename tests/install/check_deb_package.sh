#!/usr/bin/env bash
# Builds the Debian packages with CPack, twice into fresh folders, and checks what dpkg would
# install: the two packages and their control fields (tarvex-cli without graphical libraries,
# tarvex with the Chinese font and tarvex-cli), each package's own copyright and changelog,
# programs stripped as Debian strips them and hardened, byte-identical packages from the two
# runs, and lintian's verdict where lintian is installed.
# Usage: check_deb_package.sh BUILD_DIR VERSION
set -uo pipefail
build=$1
version=$2

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

make_packages() {
    mkdir -p "$out/$1"
    if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out/$1" >"$out/$1.log" 2>&1; then
        cat "$out/$1.log" >&2
        echo "FAIL: cpack -G DEB" >&2
        exit 1
    fi
}
make_packages first
# The second run starts from files touched anew: their times must not reach the package.
find "$build/bin" "$build/packaging" -type f -exec touch {} +
make_packages second

arch=$(dpkg --print-architecture)
cli=$out/first/tarvex-cli_$version-1_$arch.deb
window=$out/first/tarvex_$version-1_$arch.deb
for deb in "$cli" "$window"; do
    [ -f "$deb" ] || {
        echo "FAIL: no $(basename "$deb") in $(ls "$out/first")" >&2
        exit 1
    }
    cmp -s "$deb" "$out/second/$(basename "$deb")" ||
        fail "two runs gave different $(basename "$deb"): $(diff <(dpkg-deb -c "$deb") \
            <(dpkg-deb -c "$out/second/$(basename "$deb")") | head -5)"
done

field() { dpkg-deb -f "$1" "$2"; }
has() { grep -qE "(^|, )$2( |,|$)" <<<"$1"; }
for deb in "$cli" "$window"; do
    [ "$(field "$deb" Version)" = "$version-1" ] || fail "$deb: Version is '$(field "$deb" Version)'"
    [ "$(field "$deb" Section)" = electronics ] || fail "$deb: Section is '$(field "$deb" Section)'"
    [ "$(field "$deb" Source)" = tarvex ] || fail "$deb: Source is '$(field "$deb" Source)'"
    description=$(field "$deb" Description)
    [ "$(grep -c '^ ' <<<"$description")" -ge 3 ] || fail "$deb: no extended description"
done
[ "$(field "$cli" Package)" = tarvex-cli ] || fail "Package is '$(field "$cli" Package)'"
[ "$(field "$window" Package)" = tarvex ] || fail "Package is '$(field "$window" Package)'"

# tarvex-cli: QtCore and QtSerialPort, nothing graphical; it takes over the programs of the
# single package before it.
depends=$(field "$cli" Depends)
for library in libc6 libqt6core6 libqt6serialport6; do
    has "$depends" "$library" || fail "tarvex-cli's Depends lacks $library: $depends"
done
grep -qE 'libqt6(gui|widgets|opengl)|libx11|libgl' <<<"$depends" &&
    fail "tarvex-cli depends on graphical libraries: $depends"
[ "$(field "$cli" Replaces)" = "tarvex (<< $version-1)" ] || fail "tarvex-cli replaces '$(field "$cli" Replaces)'"
# tarvex: the window's libraries, its command line, and a font that draws the Chinese texts.
depends=$(field "$window" Depends)
for library in libqt6core6 libqt6widgets6 libqt6serialport6; do
    has "$depends" "$library" || fail "tarvex's Depends lacks $library: $depends"
done
has "$depends" "tarvex-cli \\(= $version-1\\)" || fail "tarvex does not depend on its tarvex-cli: $depends"
has "$depends" 'fonts-wqy-microhei \| fonts-noto-cjk' || fail "tarvex's Depends lacks the Chinese font: $depends"

contents() { dpkg-deb -c "$1" | awk '{print $NF}'; }
for path in ./usr/bin/tarvex-cli ./usr/bin/tarvex-sim ./usr/share/doc/tarvex-cli/copyright \
    ./usr/share/doc/tarvex-cli/changelog.Debian.gz ./usr/share/doc/tarvex-cli/NEWS.gz \
    ./usr/share/doc/tarvex-cli/README.md.gz ./usr/share/doc/tarvex-cli/command-line.md.gz \
    ./usr/share/doc/tarvex-cli/simulator.md.gz ./usr/share/man/man1/tarvex-cli.1.gz \
    ./usr/share/man/man1/tarvex-sim.1.gz ./usr/share/bash-completion/completions/tarvex-cli \
    ./usr/share/lintian/overrides/tarvex-cli; do
    grep -qxF "$path" <<<"$(contents "$cli")" || fail "tarvex-cli lacks $path"
done
for path in ./usr/bin/tarvex ./usr/share/doc/tarvex/copyright ./usr/share/doc/tarvex/changelog.Debian.gz \
    ./usr/share/man/man1/tarvex.1.gz ./usr/share/applications/org.tarvex.Tarvex.desktop \
    ./usr/share/metainfo/org.tarvex.Tarvex.metainfo.xml \
    ./usr/share/icons/hicolor/24x24/apps/org.tarvex.Tarvex.png ./usr/share/lintian/overrides/tarvex; do
    grep -qxF "$path" <<<"$(contents "$window")" || fail "tarvex lacks $path"
done
# No file in both: either installs without the other's files in its way.
both=$(comm -12 <(contents "$cli" | grep -v '/$' | sort) <(contents "$window" | grep -v '/$' | sort))
[ -z "$both" ] || fail "files in both packages: $both"

mkdir "$out/root"
dpkg-deb -x "$cli" "$out/root"
dpkg-deb -x "$window" "$out/root"
for program in tarvex tarvex-cli tarvex-sim; do
    binary=$out/root/usr/bin/$program
    sections=$(readelf -S --wide "$binary" 2>/dev/null)
    if grep -qE '\.(symtab|debug_info|comment|note) ' <<<"$sections"; then
        fail "usr/bin/$program is not stripped as Debian strips: $(grep -oE '\.(symtab|debug_info|comment|note) ' <<<"$sections" | tr '\n' ' ')"
    fi
    if command -v hardening-check >/dev/null 2>&1; then
        # Not the control flow check, which no program linked on Debian 12 passes: its C
        # start files (crt1.o) carry no IBT/SHSTK property.
        report=$(hardening-check --nocfprotection "$binary" 2>&1) ||
            fail "hardening-check $program: $report"
        echo "$report"
    else
        echo "note: hardening-check (devscripts) not installed; skipped"
    fi
done
for package in tarvex tarvex-cli; do
    changelog=$(gzip -dc "$out/root/usr/share/doc/$package/changelog.Debian.gz")
    grep -q "^tarvex ($version-1) " <<<"$changelog" || fail "$package's changelog does not open with $version-1"
done

# lintian's own remark on running as root is no finding.
run_lintian() {
    lintian "$@" 2>&1 | grep -v 'running with root privileges'
    return "${PIPESTATUS[0]}"
}
if command -v lintian >/dev/null 2>&1; then
    report=$(run_lintian --fail-on error,warning "$cli" "$window") || fail "lintian reports: $report"
    [ -n "$report" ] && echo "lintian: $report"
    echo "lintian's overridden tags:"
    run_lintian --show-overrides "$cli" "$window" | grep '^O:'

else
    echo "note: lintian not installed; skipped"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "Debian packages in order"
