#!/usr/bin/env bash
# Installs the build into an empty prefix and checks the tree that a desktop, a software centre
# and man expect: exactly these files, programs that answer --help and --version without a
# display, icons of the size their folder names, a desktop entry and metainfo that name each
# other and the installed icon, and manual pages that render without warnings.
# Usage: check_install_tree.sh BUILD_DIR VERSION HARDENED (ON when built with dpkg-buildflags)
set -uo pipefail
build=$1
version=$2
hardened=${3:-OFF}
source=$(cd "$(dirname "$0")/../.." && pwd)

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

if ! cmake --install "$build" --prefix "$prefix" >"$prefix/.install.log" 2>&1; then
    cat "$prefix/.install.log" >&2
    echo "FAIL: cmake --install" >&2
    exit 1
fi
rm "$prefix/.install.log"

# --- the tree, file by file: nothing missing, nothing extra (no test program, no library) ---
expected='bin/tarvex
bin/tarvex-cli
bin/tarvex-sim
share/applications/org.tarvex.Tarvex.desktop
share/bash-completion/completions/tarvex-cli
share/doc/tarvex-cli/NEWS.gz
share/doc/tarvex-cli/README.md.gz
share/doc/tarvex-cli/command-line.md.gz
share/doc/tarvex-cli/simulator.md.gz
share/doc/tarvex/help/help_en.html
share/doc/tarvex/help/help_zh.html
share/icons/hicolor/128x128/apps/org.tarvex.Tarvex.png
share/icons/hicolor/16x16/apps/org.tarvex.Tarvex.png
share/icons/hicolor/24x24/apps/org.tarvex.Tarvex.png
share/icons/hicolor/256x256/apps/org.tarvex.Tarvex.png
share/icons/hicolor/32x32/apps/org.tarvex.Tarvex.png
share/icons/hicolor/48x48/apps/org.tarvex.Tarvex.png
share/icons/hicolor/64x64/apps/org.tarvex.Tarvex.png
share/icons/hicolor/scalable/apps/org.tarvex.Tarvex.svg
share/man/man1/tarvex-cli.1.gz
share/man/man1/tarvex-sim.1.gz
share/man/man1/tarvex.1.gz
share/metainfo/org.tarvex.Tarvex.metainfo.xml'
actual=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
if [ "$actual" != "$expected" ]; then
    fail "installed tree differs (- expected, + installed):"
    diff <(echo "$expected") <(echo "$actual") | grep '^[<>]' | sed 's/^</  -/; s/^>/  +/' >&2
fi

# --- the programs, run from the prefix with no display at all ---
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
for program in tarvex tarvex-cli tarvex-sim; do
    [ -x "$prefix/bin/$program" ] || {
        fail "bin/$program is not executable"
        continue
    }
    out=$("${no_display[@]}" "$prefix/bin/$program" --version 2>&1)
    [ "$out" = "$program $version" ] || fail "$program --version printed '$out'"
done
# The command line and the simulator run on a production PC without a desktop: they link no
# graphical Qt library.
for program in tarvex-cli tarvex-sim; do
    needed=$(readelf -d "$prefix/bin/$program" 2>/dev/null | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
    grep -q '^libQt6Core\.so' <<<"$needed" || fail "$program does not link QtCore: $needed"
    if grep -E '^libQt6(Gui|Widgets|OpenGL)' <<<"$needed" >&2; then
        fail "$program links a graphical Qt library"
    fi
done
# Built with dpkg-buildflags, every program passes Debian's hardening-check. Not its control
# flow check: Debian 12's C start files (crt1.o) carry no IBT/SHSTK property, so no program
# linked there has it, Debian's own /usr/bin/ls neither.
if [ "$hardened" = ON ] && command -v hardening-check >/dev/null 2>&1; then
    for program in tarvex tarvex-cli tarvex-sim; do
        report=$(hardening-check --nocfprotection "$prefix/bin/$program" 2>&1) ||
            fail "hardening-check $program: $report"
    done
fi
help=$("${no_display[@]}" "$prefix/bin/tarvex" --help 2>&1) || fail "tarvex --help failed: $help"
for word in 'Usage: tarvex' '--version' 'locale' 'TARVEX_PORTS' 'dialout'; do
    grep -qF -- "$word" <<<"$help" || fail "tarvex --help does not mention '$word'"
done
for program in tarvex-cli tarvex-sim; do
    help=$("$prefix/bin/$program" --help 2>&1) || fail "$program --help failed: $help"
    grep -qF -- '--version' <<<"$help" || fail "$program --help does not list --version"
done

# --- the icons: PNG pictures of the size their folder names ---
icons=$prefix/share/icons/hicolor
for size in 16 24 32 48 64 128 256; do
    png=$icons/${size}x${size}/apps/org.tarvex.Tarvex.png
    [ -f "$png" ] || continue
    signature=$(od -An -tx1 -N8 "$png" | tr -d ' \n')
    [ "$signature" = 89504e470d0a1a0a ] || fail "$png is not a PNG"
    # IHDR: width and height as big-endian 32-bit numbers at bytes 16 and 20.
    read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$png")
    width=$(((w1 << 24) | (w2 << 16) | (w3 << 8) | w4))
    height=$(((h1 << 24) | (h2 << 16) | (h3 << 8) | h4))
    [ "$width" = "$size" ] && [ "$height" = "$size" ] ||
        fail "${size}x${size} icon is ${width}x${height}"
done
grep -q '<svg' "$icons/scalable/apps/org.tarvex.Tarvex.svg" 2>/dev/null || fail "scalable icon is not SVG"
# The 24 px icon is drawn on its own pixel grid: the gauge's 2 px strokes cover whole pixels,
# pure white, with the pure background beside them (a 64 px drawing scaled down blurs them).
if command -v convert >/dev/null 2>&1; then
    pixel() { convert "$icons/24x24/apps/org.tarvex.Tarvex.png" -format "%[hex:p{$1,$2}]" info:; }
    for at in '5 10' '6 10' '9 12' '10 12' '13 12' '14 12' '17 10' '18 10'; do
        # shellcheck disable=SC2086
        [ "$(pixel $at)" = FFFFFFFF ] || fail "24 px icon: stroke pixel ($at) is $(pixel $at)"
    done
    for at in '4 10' '7 10' '8 12' '11 12' '12 12' '15 12' '16 10' '19 10'; do
        # shellcheck disable=SC2086
        [ "$(pixel $at)" = 1B4F8AFF ] || fail "24 px icon: background pixel ($at) is $(pixel $at)"
    done
fi

# --- the documents: compressed as Debian asks (gzip -9n: no name, no time) ---
for document in README.md NEWS docs/command-line.md docs/simulator.md; do
    gz=$prefix/share/doc/tarvex-cli/$(basename "$document").gz
    [ -f "$gz" ] || continue
    cmp -s <(gzip -dc "$gz") "$source/$document" || fail "$document.gz is not $document"
    read -r flags t1 t2 t3 t4 < <(od -An -tu1 -j3 -N5 "$gz")
    [ $((flags & 8)) = 0 ] && [ "$t1$t2$t3$t4" = 0000 ] || fail "$document.gz keeps a name or time"
done

# --- the desktop entry: English and Chinese, and every name in it installed ---
desktop=$prefix/share/applications/org.tarvex.Tarvex.desktop
if [ -f "$desktop" ]; then
    key() { sed -n "s/^$1=//p" "$desktop"; }
    for k in Name 'Name\[zh_CN\]' Comment 'Comment\[zh_CN\]'; do
        [ -n "$(key "$k")" ] || fail "desktop entry has no $k"
    done
    exec_program=$(key Exec | cut -d' ' -f1)
    [ -x "$prefix/bin/$exec_program" ] || fail "desktop entry runs '$exec_program', not installed"
    icon=$(key Icon)
    [ -f "$icons/scalable/apps/$icon.svg" ] && [ -f "$icons/48x48/apps/$icon.png" ] ||
        fail "desktop entry's icon '$icon' is not installed"
    # The window's class (its application name), by which a dock ties it to this entry.
    [ "$(key StartupWMClass)" = Tarvex ] || fail "StartupWMClass is '$(key StartupWMClass)'"
    for category in Electronics Engineering; do
        grep -qx "$category" <<<"$(key Categories | tr ';' '\n')" || fail "desktop entry not in $category"
    done
    if command -v desktop-file-validate >/dev/null 2>&1; then
        report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
        grep -E ': (error|warning):' <<<"$report" >&2 && fail "desktop-file-validate warns"
    else
        echo "note: desktop-file-validate not installed; skipped"
    fi
fi

# --- the metainfo: the same id, this version, both languages ---
metainfo=$prefix/share/metainfo/org.tarvex.Tarvex.metainfo.xml
if [ -f "$metainfo" ]; then
    grep -qF '<id>org.tarvex.Tarvex</id>' "$metainfo" || fail "metainfo id differs from the file name"
    grep -qF '<launchable type="desktop-id">org.tarvex.Tarvex.desktop</launchable>' "$metainfo" ||
        fail "metainfo does not launch the installed desktop entry"
    grep -qF "<release version=\"$version\"" "$metainfo" || fail "metainfo has no release $version"
    for element in '<summary xml:lang="zh_CN">' '<p xml:lang="zh_CN">' '<caption>' \
        '<caption xml:lang="zh_CN">' '<content_rating type="oars-1.1"'; do
        grep -qF "$element" "$metainfo" || fail "metainfo lacks $element"
    done
    if command -v appstreamcli >/dev/null 2>&1; then
        report=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli: $report"
    else
        echo "note: appstreamcli not installed; skipped"
    fi
fi

# --- the manual pages: compressed, of this version, clean for man ---
for program in tarvex tarvex-cli tarvex-sim; do
    page=$prefix/share/man/man1/$program.1.gz
    [ -f "$page" ] || continue
    gzip -t "$page" 2>/dev/null || {
        fail "$program.1.gz is not gzip"
        continue
    }
    text=$(gzip -dc "$page")
    title=$(grep '^\.TH ' <<<"$text")
    upper=$(tr '[:lower:]' '[:upper:]' <<<"$program")
    grep -qF ".TH $upper \"1\"" <<<"$title" && grep -qF "\"$program $version\"" <<<"$title" ||
        fail "$program(1) is titled '$title'"
    grep -q '^\.SH SYNOPSIS' <<<"$text" || fail "$program(1) has no synopsis"
    grep -q '^\.SH FILES' <<<"$text" || fail "$program(1) has no FILES section"
    see_also=$(sed -n '/^\.SH "SEE ALSO"/,/^\.SH/p' <<<"$text")
    grep -qF ".BR $program (1)" <<<"$see_also" && fail "$program(1) lists itself under SEE ALSO"
    if command -v man >/dev/null 2>&1; then
        warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
        [ -z "$warnings" ] || fail "man warns about $program(1): $warnings"
    fi
done
grep -qF 'TARVEX_PORTS' <<<"$(gzip -dc "$prefix/share/man/man1/tarvex.1.gz" 2>/dev/null)" ||
    fail "tarvex(1) does not describe TARVEX_PORTS"
# The pages as man shows them: each synopsis line of diff a tag of its own, with the
# description under both; the fault kinds one level in, under --fault.
render() { LC_ALL=C.UTF-8 MANWIDTH=100 man -E UTF-8 -l -Tutf8 "$prefix/share/man/man1/$1.1.gz" 2>/dev/null |
    sed 's/\x1b\[[0-9;]*m//g; s/.\x08//g'; }
if command -v man >/dev/null 2>&1; then
    cli=$(render tarvex-cli)
    grep -A2 -E '^       diff A B \[--json\] \[--all-fields\]$' <<<"$cli" | sed -n 2,3p >"$prefix/.diff"
    grep -qE '^       diff FILE --port P --card N \[--json\] \[--all-fields\]$' "$prefix/.diff" &&
        grep -qE '^              Compare two files' "$prefix/.diff" ||
        fail "tarvex-cli(1): diff's two synopsis lines are not an entry of their own: $(cat "$prefix/.diff")"
    rm -f "$prefix/.diff"
    grep -qE '^       send FILE --port P --card N \[--verify\]$' <<<"$cli" ||
        fail "tarvex-cli(1): send's synopsis is not a line of its own"
    sim=$(render tarvex-sim)
    grep -qE '^       --fault KIND' <<<"$sim" || fail "tarvex-sim(1) has no --fault entry"
    for kind in no-answer late,ms=T bad-checksum other-card,as=N; do
        grep -qE "^              $kind\$" <<<"$sim" || fail "tarvex-sim(1): $kind is not listed under --fault"
    done
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "install tree in order"
