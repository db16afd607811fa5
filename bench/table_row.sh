# A row of bench/run's table of the game's own figures: bench/web prints its rows into it.
row() { printf '| %-52s | %-22s | %s |\n' "$1" "$2" "$3"; }
