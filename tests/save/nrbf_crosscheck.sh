#!/usr/bin/env bash
# Cross-check of our save-file writer with an independent serializer (Mono's BinaryFormatter,
# ../shared/tools/nrbf-ref). Run with TZ=UTC: there a Local stamp's wall-clock ticks are its UTC
# ticks, so the game's convention and the serializer's give the same bytes and every member
# must match.
#   nrbf_crosscheck.sh SNAPTONGUE_SAVE SNAPTONGUE_SAVE_RANDOM NRBF_REF_DIR FIXTURES WORK_DIR
set -euo pipefail
tool=$1 random=$2 ref=$3 fixtures=$4 work=$5
[ "${TZ:-}" = UTC ] || { echo "crosscheck: run with TZ=UTC (TZ is '${TZ:-}')"; exit 1; }
command -v mono >/dev/null || { echo "crosscheck: mono is not installed (package mono-runtime)"; exit 1; }
rm -rf "$work"
mkdir -p "$work"
cd "$work"
old_library="OldBuild, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"
checked=0

# Our file NAME.sav from NAME.json; the reference must read every member as the JSON says.
check() {  # name [extra write args...]
    local name=$1
    shift
    "$tool" write "$@" "$name.json" "$name.sav"
    mono "$ref/nrbfref.exe" check "$name.sav" "$name.json" 2>"$name.check.txt" || {
        echo "crosscheck: $name: nrbfref check failed (exit $?):"
        cat "$name.check.txt"
        exit 1
    }
    "$tool" check "$name.sav" >/dev/null
    checked=$((checked + 1))
}

# ... and with the game's library name, the reference writes exactly our bytes.
same_bytes() {  # name
    local name=$1
    mono "$ref/nrbfref.exe" canon "$name.sav" "$name.canon.sav"
    cmp "$name.sav" "$name.canon.sav" || { echo "crosscheck: $name: canon differs"; exit 1; }
    mono "$ref/nrbfref.exe" write "$name.json" "$name.ref.sav"
    cmp "$name.sav" "$name.ref.sav" || { echo "crosscheck: $name: reference write differs"; exit 1; }
    # Our reader takes the reference's file, and our JSON of it writes the same file again.
    "$tool" dump "$name.ref.sav" >"$name.dump.json"
    "$tool" write "$name.dump.json" "$name.again.sav"
    cmp "$name.sav" "$name.again.sav" || { echo "crosscheck: $name: dump + write differs"; exit 1; }
}

# A new file's record, as the reference makes it.
mono "$ref/nrbfref.exe" template fresh >template-fresh.json
check template-fresh
same_bytes template-fresh
cmp template-fresh.sav "$fixtures/fresh.sav"

# Each fixture's values (short-arrays.json is not a record: it has a 500-element array).
for json in "$fixtures"/*.json; do
    name=$(basename "$json" .json)
    [ "$name" = short-arrays ] && continue
    cp "$json" "fixture-$name.json"
    if [ "$name" = old-library ]; then
        check "fixture-$name" --library "$old_library"
    else
        check "fixture-$name"
        same_bytes "fixture-$name"
    fi
done

# Seeded random records: edge values, every stamp kind, NaN and infinities.
for seed in 1 2 3 4 5 6 7 8 9 10 11 12; do
    "$random" "$seed" >"random-$seed.json"
    check "random-$seed"
    same_bytes "random-$seed"
done

echo "crosscheck: $checked files written by snaptongue-save, all read by nrbfref as written"
