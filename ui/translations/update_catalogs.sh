#!/usr/bin/env bash
# Brings the catalogs in FOLDER up to date with the texts of the files LIST names (one a line),
# whose includes are found under ROOT:
# vistra_en.ts with every text and its English, vistra_ru.ts with the texts that have plural
# forms alone, since Russian is the language of the source texts. New texts come in unfinished,
# texts gone from the sources go.
#
#   update_catalogs.sh LUPDATE LIST FOLDER ROOT
set -euo pipefail
lupdate=$1
list=$2
folder=$3
root=$4
# The headers tell lupdate which namespace a class is in, and so the context its texts get.
common=(-silent -locations none -no-obsolete -source-language ru -I "$root" "@$list")
"$lupdate" "${common[@]}" -target-language en -ts "$folder/vistra_en.ts"
"$lupdate" "${common[@]}" -pluralonly -target-language ru -ts "$folder/vistra_ru.ts"
