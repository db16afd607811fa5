#!/usr/bin/env bash
# Installs the build in BUILD to a fresh prefix under WORK, checks that the desktop entry,
# the AppStream metadata and the icons are in their places (and valid, where the validators
# are installed), then moves the prefix and runs the program from another folder, headless:
# it must find every asset from its own place and win level 1.
set -euo pipefail
build=$1
work=$2
rm -rf "$work"
mkdir -p "$work/elsewhere"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
prefix=$work/prefix
id=org.snaptongue.Snaptongue
for file in bin/snaptongue share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
  share/icons/hicolor/scalable/apps/$id.svg share/snaptongue/assets/fonts/Comfortaa-Bold.ttf; do
  [ -e "$prefix/$file" ] || { echo "missing after install: $file"; exit 1; }
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/$id.desktop"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
    appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
fi
# Moved as a whole, it still finds its assets from its own place.
mv "$prefix" "$work/moved"
prefix=$work/moved
cd "$work/elsewhere"
summary=$("$prefix/bin/snaptongue" --headless --autoplay --level 1 --seed 1 --summary \
  2>"$work/stderr")
echo "$summary"
grep -q '"state":"won"' <<<"$summary"
# Every picture and sound found: nothing missing is logged.
if grep -i 'not found' "$work/stderr"; then exit 1; fi
# Nothing of the build tree is needed: the assets come from share/snaptongue/assets.
[ -z "$(ls -A "$work/elsewhere")" ]
