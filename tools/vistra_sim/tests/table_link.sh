# A Table.Vistra that is a symbolic link, to a file or to nothing: one line on stderr, exit status
# 2, and neither the link nor its target touched (a dangling one is not made).
sim=$1
source "$(dirname "$0")/fresh_dir.sh"
mkdir elsewhere
printf 'my notes\n' >elsewhere/notes.txt
cp elsewhere/notes.txt notes.before
for target in elsewhere/notes.txt elsewhere/nothing; do
  rm -f Table.Vistra
  ln -s "$target" Table.Vistra
  status=0
  "$sim" --games 1 >out 2>err || status=$?
  [ "$status" -eq 2 ] || { echo "$target: exit status $status, expected 2"; cat err; exit 1; }
  [ "$(wc -l <err)" -eq 1 ] || { echo "$target: expected one line on stderr:"; cat err; exit 1; }
  grep -q "символическая ссылка" err || { echo "$target: stderr does not name the link:"; cat err; exit 1; }
  [ -L Table.Vistra ] && [ "$(readlink Table.Vistra)" = "$target" ] || { echo "$target: the link was changed"; exit 1; }
  cmp elsewhere/notes.txt notes.before || { echo "$target: the target was changed"; exit 1; }
  [ ! -e elsewhere/nothing ] || { echo "$target: the dangling link's target was made"; exit 1; }
  [ "$(ls -A | sort | tr '\n' ' ')" = "Table.Vistra elsewhere err notes.before out " ] || { echo "$target: files were added:"; ls -A; exit 1; }
done
