# The catalogs hold every text of the sources and the help file and nothing else, each one
# translated: lupdate run on copies of them (as the update_translations target runs it) changes
# nothing, and no message is unfinished, obsolete or vanished.
lupdate=$1
list=$2
folder=$3
root=$4
update=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$folder"/*.ts; do
  if grep -n 'type="\(unfinished\|obsolete\|vanished\)"' "$ts"; then
    echo "$(basename "$ts"): the messages above want a translation, or their text is gone"
    status=1
  fi
  cp "$ts" "$work/"
done
bash "$update" "$lupdate" "$list" "$work" "$root" || { echo "lupdate failed"; exit 1; }
for ts in "$folder"/*.ts; do
  if ! diff -u "$ts" "$work/$(basename "$ts")"; then
    echo "$(basename "$ts") is not up to date with the texts: build the target update_translations"
    echo "and translate what it adds (see README, Words and languages)"
    status=1
  fi
done
exit $status
