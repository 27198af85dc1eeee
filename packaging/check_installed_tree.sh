#!/bin/sh
# check_installed_tree.sh deb|install BUILD_DIR
# Installs the built program into a temporary root, from the Debian package
# (deb) or with cmake --install (install), and checks that the installed tree
# holds everything, that its metadata passes the validators that are installed
# (lintian for the package, appstreamcli, desktop-file-validate), and that its
# Game.ini is sound from the game's folder, reported in English and Russian.
set -eu
mode=$1
build=$(readlink -f "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

case $mode in
deb)
    cpack -G DEB -B "$work/cpack" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
        { cat "$work/cpack.log" >&2; fail "cpack could not build the package"; }
    deb=$(find "$work/cpack" -maxdepth 1 -name 'picture-games_*.deb' | head -n 1)
    [ -n "$deb" ] || fail "no picture-games_*.deb in $work/cpack"
    dpkg-deb -f "$deb" Package | grep -qx picture-games || fail "package name"
    depends=$(dpkg-deb -f "$deb" Depends)
    echo "$depends" | grep -q libqt6 || fail "Depends lacks the Qt libraries: $depends"
    echo "$depends" | grep -q qt6-qpa-plugins || fail "Depends lacks the platform plugins: $depends"
    recommends=$(dpkg-deb -f "$deb" Recommends)
    echo "$recommends" | grep -q qt6-speech-speechd-plugin || fail "Recommends lacks the speech plugin: $recommends"
    if command -v lintian >/dev/null; then
        # Lintian complains when run as root (as CI runs) unless told it is meant.
        lintian --allow-root --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
            { cat "$work/lintian.log" >&2; fail "lintian reports errors or warnings"; }
    else
        echo "lintian is not installed: the package is not linted"
    fi
    dpkg-deb -x "$deb" "$work/root"
    prefix=/usr
    root=$work/root$prefix
    ;;
install)
    cmake --install "$build" --prefix "$work/root" >"$work/install.log" 2>&1 ||
        { cat "$work/install.log" >&2; fail "cmake --install failed"; }
    prefix=$work/root
    root=$prefix
    ;;
*)
    fail "unknown mode $mode (deb or install)"
    ;;
esac

for path in lib/picture-games/picture-games lib/picture-games/picture-games-open lib/picture-games/picture-games-metafile \
            games/picture-games \
            games/picture-games-check games/picture-games-catalogue games/picture-games-editor \
            games/picture-games-journal; do
    [ -x "$root/$path" ] || fail "$path is missing or not executable"
done
for path in lib/picture-games/Game.ini share/applications/picture-games.desktop \
            share/icons/hicolor/256x256/apps/picture-games.png share/metainfo/org.example.picture_games.metainfo.xml \
            share/doc/picture-games/copyright share/doc/picture-games/changelog.gz \
            share/man/man6/picture-games.6.gz share/man/man6/picture-games-check.6.gz \
            share/man/man6/picture-games-catalogue.6.gz share/man/man6/picture-games-editor.6.gz \
            share/man/ru/man6/picture-games.6.gz share/man/ru/man6/picture-games-check.6.gz \
            share/man/ru/man6/picture-games-catalogue.6.gz share/man/ru/man6/picture-games-editor.6.gz \
            share/man/man6/picture-games-journal.6.gz share/man/ru/man6/picture-games-journal.6.gz; do
    [ -s "$root/$path" ] || fail "$path is missing or empty"
done
# The metafile helper starts from the installed tree (it answers a call
# without arguments with its usage and status 2).
status=0
"$root/lib/picture-games/picture-games-metafile" </dev/null >/dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "the installed metafile helper does not start (status $status)"
# Only the helper draws metafiles: the game and its folder opener load neither
# metafile library, so nothing those libraries run into can reach them.
for path in lib/picture-games/picture-games lib/picture-games/picture-games-open; do
    if readelf -d "$root/$path" | grep -E 'NEEDED.*(libwmf|libemf2svg)'; then
        fail "$path links a metafile library"
    fi
done
# Nothing installed knows the build tree: an installed program whose helper
# is missing must not run whatever sits where the build put one.
# Debug information names the files that were compiled, harmlessly; what a
# program can use when it runs is in the rest, so each is looked at without it.
find "$root/lib" "$root/games" -type f | while read -r file; do
    look=$file
    if objcopy --strip-debug "$file" "$work/without_debug" 2>/dev/null; then look=$work/without_debug; fi
    if grep -qF "$build/" "$look"; then echo "$file"; fi
done >"$work/build_paths"
if [ -s "$work/build_paths" ]; then
    fail "installed files name the build tree: $(tr '\n' ' ' <"$work/build_paths")"
fi
pictures=$(find "$root/lib/picture-games/Pictures" -type f | wc -l)
[ "$pictures" -gt 30 ] || fail "only $pictures pictures installed"

desktop=$root/share/applications/picture-games.desktop
for line in "Name=Picture games" "Name[ru]=Игры с картинками" "Path=$prefix/lib/picture-games" "Exec=$prefix/games/picture-games" \
            "Icon=picture-games" "Categories=Game;KidsGame;" "StartupWMClass=picture-games" \
            "Actions=open-folder;" "Exec=$prefix/lib/picture-games/picture-games-open"; do
    grep -qxF "$line" "$desktop" || fail "desktop entry lacks $line"
done
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" || fail "desktop entry does not validate"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$root/share/metainfo/org.example.picture_games.metainfo.xml" ||
        fail "AppStream metadata does not validate"
fi
editor_entry=$root/share/applications/picture-games-editor.desktop
for line in "Name=Picture catalogue editor" "Name[ru]=Редактор картинок" "Exec=$prefix/games/picture-games-editor %f" \
            "Actions=children;" "Name[ru]=Дети и результаты" "Exec=$prefix/games/picture-games-editor --children"; do
    grep -qxF "$line" "$editor_entry" || fail "editor's desktop entry lacks $line"
done
# Every folder is the file manager's: the editor never claims them.
if grep -q '^MimeType=' "$editor_entry"; then fail "editor's desktop entry claims a MIME type"; fi
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$editor_entry" || fail "editor's desktop entry does not validate"
fi

# The launcher started from another folder with a toolkit option and no game
# folder plays the demo: the game runs in the demo's folder, where the demo's
# relative picture paths lead. It is watched until it gets there, then ended.
demo_folder=$(readlink -f "$root/lib/picture-games")
(cd "$work" && exec "$root/games/picture-games" -reverse >"$work/launcher.log" 2>&1) &
game=$!
tries=0
while [ "$(readlink "/proc/$game/cwd" 2>/dev/null)" != "$demo_folder" ] && [ $tries -lt 300 ]; do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
    tries=$((tries + 1))
done
cwd=$(readlink "/proc/$game/cwd" 2>/dev/null || true)
kill "$game" 2>/dev/null || true
wait "$game" 2>/dev/null || true
[ "$cwd" = "$demo_folder" ] ||
    { cat "$work/launcher.log" >&2; fail "the launcher given an option but no folder runs in '$cwd', not the demo's folder"; }

# The installed checker, run from the game's folder as the game is started,
# under an English and a Russian environment.
cd "$root/lib/picture-games"
for case in "C:0 errors" "ru_RU.UTF-8:0 ошибок"; do
    env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG="${case%%:*}" "$root/games/picture-games-check" >"$work/check.log" 2>&1 ||
        { cat "$work/check.log" >&2; fail "installed Game.ini is not sound"; }
    grep -q "${case#*:}" "$work/check.log" || { cat "$work/check.log" >&2; fail "checker report under LANG=${case%%:*}"; }
done
echo "installed tree ($mode) is complete and its Game.ini is sound"
