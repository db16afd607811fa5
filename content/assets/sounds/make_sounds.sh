#!/usr/bin/env bash
# Synthesises the game's sound effects and music loop with sox. The WAV files are kept in the
# repository; run this again after changing a recipe here.
set -euo pipefail
cd "$(dirname "$0")"
fx() { local name=$1; shift; sox -n -r 22050 -c 1 -b 16 "$name.wav" "$@"; }

# Tongue throws: short rising slurps.
fx tongue_1 synth 0.16 sine 300-900 fade 0 0.16 0.08 vol 0.6
fx tongue_2 synth 0.18 sine 260-1000 fade 0 0.18 0.09 vol 0.6
fx tongue_3 synth 0.14 triangle 340-820 fade 0 0.14 0.07 vol 0.6

# One gulp per bug sound key, pitched by key so each kind sounds its own.
keys=(regular horsefly mosquito gnat deerfly clownmoth quormoth imperialmoth ladybug lighting
      stinkbug hangryfly freezefly bumblebee dronebee dungbeetle firefly dragonfly DHmoth
      rhinobeetle cicada queenbee goldfly)
for i in "${!keys[@]}"; do
  low=$((180 + i * 35)); high=$((low / 3))
  fx "bug_${keys[$i]}" synth 0.22 square "$low-$high" fade 0 0.22 0.1 vol 0.35
done

fx powerup synth 0.4 sine 400-1600 fade 0 0.4 0.1 vol 0.5
fx stars_0 synth 0.5 triangle 300-150 fade 0 0.5 0.2 vol 0.5
fx stars_1_2 synth 0.12 sine 660 : synth 0.2 sine 880 fade 0 0.2 0.1 vol 0.5
fx stars_3 synth 0.1 sine 660 : synth 0.1 sine 880 : synth 0.3 sine 1320 fade 0 0.3 0.15 vol 0.5
fx start_game synth 0.12 sine 523 : synth 0.12 sine 659 : synth 0.25 sine 784 fade 0 0.25 0.1 vol 0.5
fx achievement synth 0.1 sine 784 : synth 0.1 sine 988 : synth 0.35 sine 1175 fade 0 0.35 0.2 vol 0.5
fx summary synth 0.45 triangle 440-660 fade 0 0.45 0.2 vol 0.5
fx popup synth 0.08 sine 900 fade 0 0.08 0.04 vol 0.5
fx boss_alert synth 0.25 square 220 : synth 0.25 square 196 : synth 0.4 square 220 fade 0 0.4 0.2 vol 0.3

# The music: a gentle loop of eight notes, twice.
notes=(392 440 523 440 392 330 294 330)
parts=()
for n in "${notes[@]}" "${notes[@]}"; do parts+=(synth 0.35 triangle "$n" fade 0.02 0.35 0.08 :); done
unset 'parts[${#parts[@]}-1]'
sox -n -r 22050 -c 1 -b 16 music.wav "${parts[@]}" vol 0.25
