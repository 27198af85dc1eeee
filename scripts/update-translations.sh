#!/usr/bin/env bash
# Brings translations/*.ts up to date with the texts in the sources: new texts
# are added as unfinished, texts gone from the sources are dropped. Run it after
# adding or changing a tr() text, then translate what it lists as unfinished
# (Qt Linguist: linguist translations/picture-games_ru.ts, or any text editor).
#
# English needs only the plural forms of texts written with %n; every other
# language gets all texts.
#
#   update-translations.sh           update every translations/picture-games_*.ts
#   update-translations.sh uk        the same, adding picture-games_uk.ts first
#   update-translations.sh --check   change nothing; fail when a text has no
#                                    finished translation or a .ts file is not
#                                    up to date with the sources (a ctest)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
check=false
case ${1:-} in
  --check) check=true ;;
  ?*) new=$root/translations/picture-games_$1.ts
      [ -e "$new" ] || printf '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="%s"/>\n' "$1" >"$new" ;;
esac

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$root"
status=0
for ts in translations/picture-games_*.ts; do
  language=$(basename "$ts" .ts)
  language=${language#picture-games_}
  options=(-silent -no-obsolete -locations none -target-language "$language")
  [ "$language" = en ] && options+=(-pluralonly)
  target=$ts
  if $check; then
    target=$work/$(basename "$ts")
    cp "$ts" "$target"
  fi
  "$lupdate" "${options[@]}" -extensions cpp,h -I src -I tools src tools -ts "$target"
  unfinished=$(grep -c 'type="unfinished"' "$target" || true)
  if [ "$unfinished" -gt 0 ]; then
    echo "$ts: $unfinished text(s) without a finished translation:"
    grep -B2 'type="unfinished"' "$target" | sed -n 's/^ *<source>\(.*\)<\/source>/  \1/p'
    status=1
  fi
  if $check && ! cmp -s "$ts" "$target"; then
    echo "$ts is not up to date with the sources; run scripts/update-translations.sh"
    status=1
  fi
done
exit $status
