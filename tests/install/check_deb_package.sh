#!/usr/bin/env bash
# Builds the Debian package with CPack into a fresh folder and checks what dpkg would install:
# its control fields (dependencies found by dpkg-shlibdeps, an extended description), the
# package's own copyright and changelog, stripped programs, and lintian's verdict where lintian
# is installed.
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

if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log" >&2
    echo "FAIL: cpack -G DEB" >&2
    exit 1
fi
debs=("$out"/tarvex_"$version"-1_*.deb)
deb=${debs[0]}
[ -f "$deb" ] || {
    echo "FAIL: no tarvex_$version-1_ARCH.deb in $(ls "$out")" >&2
    exit 1
}

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tarvex ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version-1" ] || fail "Version is '$(field Version)'"
[ "$(field Section)" = electronics ] || fail "Section is '$(field Section)'"
depends=$(field Depends)
for library in libc6 libqt6core6 libqt6widgets6 libqt6serialport6; do
    grep -qE "(^|, )$library( |,|$)" <<<"$depends" || fail "Depends lacks $library: $depends"
done
description=$(field Description)
[ "$(grep -c '^ ' <<<"$description")" -ge 3 ] || fail "no extended description: $description"

contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for path in ./usr/bin/tarvex ./usr/bin/tarvex-cli ./usr/bin/tarvex-sim \
    ./usr/share/doc/tarvex/copyright ./usr/share/doc/tarvex/changelog.Debian.gz \
    ./usr/share/man/man1/tarvex.1.gz ./usr/share/applications/org.tarvex.Tarvex.desktop \
    ./usr/share/metainfo/org.tarvex.Tarvex.metainfo.xml; do
    grep -qxF "$path" <<<"$contents" || fail "package lacks $path"
done

mkdir "$out/root"
dpkg-deb -x "$deb" "$out/root"
for program in tarvex tarvex-cli tarvex-sim; do
    sections=$(readelf -S --wide "$out/root/usr/bin/$program" 2>/dev/null)
    if grep -qE '\.(symtab|debug_info) ' <<<"$sections"; then
        fail "usr/bin/$program is not stripped"
    fi
done
changelog=$(gzip -dc "$out/root/usr/share/doc/tarvex/changelog.Debian.gz")
grep -q "^tarvex ($version-1) " <<<"$changelog" || fail "changelog does not open with $version-1"

if command -v lintian >/dev/null 2>&1; then
    report=$(lintian --fail-on error "$deb" 2>&1) || fail "lintian reports errors: $report"
    [ -n "$report" ] && echo "lintian: $report"
else
    echo "note: lintian not installed; skipped"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "Debian package in order"
