#!/usr/bin/env bash
# The catalogues hold every text of the sources, each translated, and nothing else: lupdate run
# on copies of them changes nothing, and no entry is unfinished, vanished or obsolete.
#   catalogue_test.sh LUPDATE TRANSLATIONS_FOLDER WORK_FOLDER SOURCE...
set -uo pipefail
lupdate=$1
catalogues=$2
work=$3
shift 3
rm -rf "$work"
mkdir -p "$work"
printf '%s\n' "$@" >"$work/sources.lst"
failed=0
for catalogue in "$catalogues"/talvei_*.ts; do
    name=$(basename "$catalogue" .ts)
    cp "$catalogues/$name.ts" "$work/$name.ts"
    options=(-source-language ru -locations none -no-obsolete -silent)
    [ "$name" = talvei_ru ] && options+=(-pluralonly)
    if ! "$lupdate" "${options[@]}" "@$work/sources.lst" -ts "$work/$name.ts"; then
        echo "$name: lupdate failed"
        failed=1
        continue
    fi
    for type in unfinished vanished obsolete; do
        count=$(grep -c "type=\"$type\"" "$work/$name.ts")
        if [ "$count" -ne 0 ]; then
            echo "$name.ts: $count $type entries:"
            grep -B3 "type=\"$type\"" "$work/$name.ts" | grep '<source>'
            failed=1
        fi
    done
    if ! diff -u "$catalogues/$name.ts" "$work/$name.ts"; then
        echo "$name.ts is not as the sources have it: build update_translations and translate"
        failed=1
    fi
done
[ $failed -eq 0 ] && echo "the catalogues hold every text of the sources, translated"
exit $failed
