#!/usr/bin/env bash
# Installs the build into an empty prefix and checks the tree that a desktop, a software centre
# and man expect: exactly these files, programs that answer --help and --version without a
# display, icons of the size their folder names, a desktop entry and metainfo that name each
# other and the installed icon, and manual pages that render without warnings.
# Usage: check_install_tree.sh BUILD_DIR VERSION
set -uo pipefail
build=$1
version=$2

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
share/doc/tarvex/README.md
share/doc/tarvex/help/help_en.html
share/doc/tarvex/help/help_zh.html
share/icons/hicolor/128x128/apps/org.tarvex.Tarvex.png
share/icons/hicolor/16x16/apps/org.tarvex.Tarvex.png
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
for size in 16 32 48 64 128 256; do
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
    if command -v man >/dev/null 2>&1; then
        warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
        [ -z "$warnings" ] || fail "man warns about $program(1): $warnings"
    fi
done
grep -qF 'TARVEX_PORTS' <<<"$(gzip -dc "$prefix/share/man/man1/tarvex.1.gz" 2>/dev/null)" ||
    fail "tarvex(1) does not describe TARVEX_PORTS"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "install tree in order"
