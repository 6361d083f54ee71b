#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running Tarvex need, when missing.
# With --fuzz (or TARVEX_FUZZ=1) also clang and its sanitizer runtimes, for the fuzz build;
# with --package (or TARVEX_PACKAGE=1) lintian and hardening-check (devscripts), which the
# package check (-DTARVEX_PACKAGE_TEST=ON) asks.
set -euo pipefail
fuzz=${TARVEX_FUZZ:-0}
package=${TARVEX_PACKAGE:-0}
for arg in "$@"; do
    case "$arg" in
    --fuzz) fuzz=1 ;;
    --package) package=1 ;;
    *)
        echo "install-deps: unknown argument $arg (only --fuzz, --package)" >&2
        exit 2
        ;;
    esac
done

# qt6-l10n-tools, qt6-tools-dev: lupdate and lrelease, and the CMake functions that compile
# translation files at build time.
# qt6-translations-l10n: Qt's own dialogs and context menus in Chinese when the window is.
# librsvg2-bin renders the icon and help2man writes the manual pages at build time;
# desktop-file-utils and appstream check the installed desktop entry and metainfo.
# ninja-build and lld make the build faster; the build works without them.
# ser2net: a serial device server that nobody here wrote, which a test puts in front of
# tarvex-sim's pseudo-terminal to prove the RFC 2217 link against it.
# fonts-noto-mono: a desktop's monospace font, taller than DejaVu's, so that the window tests
# meet the fonts users have.
packages=(cmake g++ make ninja-build lld qt6-base-dev qt6-serialport-dev qt6-translations-l10n
    qt6-l10n-tools qt6-tools-dev fonts-wqy-microhei
    fonts-noto-mono
    xvfb xauth imagemagick librsvg2-bin help2man desktop-file-utils appstream ser2net)
# libFuzzer and the sanitizers' runtimes come with clang 14's runtime package on Debian 12.
[ "$fuzz" = 1 ] && packages+=(clang libclang-rt-14-dev)
# dpkg-dev's dpkg-buildflags gives the build Debian's hardening flags.
packages+=(dpkg-dev)
[ "$package" = 1 ] && packages+=(lintian devscripts)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
else
    echo "install-deps: missing packages (${missing[*]}) and neither root nor sudo" >&2
    exit 1
fi
echo "install-deps: installing ${missing[*]}" >&2
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
