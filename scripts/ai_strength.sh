#!/usr/bin/env bash
# Play strength of the computer-player brain on the real worlds: arcade duels of one
# brain-driven human robot (its difficulty in the column) against computer robots (the run's
# difficulty), every world, seeds 1..SEEDS with three levels each (a lost level is played
# again); every level result counts once. Prints a Markdown table of the share of levels won by
# the human side, and the share of all levels that the clock ended (a one-player time-up is a
# win).
#
#   scripts/ai_strength.sh [SEEDS] [ENEMIES] [JOBS]     (defaults 12, 1, 4)
set -euo pipefail
cd "$(dirname "$0")/.."
seeds=${1:-12} enemies=${2:-1} jobs=${3:-4}
sim=${SIM:-build/default/tonvex_sim}
[[ -x $sim ]] || { echo "build $sim first (cmake --build --preset default)" >&2; exit 1; }
pairings=("easy easy" "normal easy" "hard easy" "hard normal")
worlds=(Restaurant Basketball Wedding Mysterious Cavern Egypt)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for w in "${worlds[@]}"; do
    for p in "${pairings[@]}"; do
        read -r human run <<<"$p"
        for ((s = 1; s <= seeds; ++s)); do
            echo "$w $human $run $s"
        done
    done
done | xargs -P "$jobs" -L 1 bash -c '
    '"$sim"' --mode arcade --stage "$0" --difficulty "$2" --human-ai --human-difficulty "$1" \
        --enemies '"$enemies"' --levels 3 --seed "$3" >"'"$out"'/$0.$1.$2.$3.json" 2>/dev/null'
python3 - "$out" "$enemies" <<'PY'
import glob, json, os, sys
from collections import defaultdict
out, enemies = sys.argv[1], sys.argv[2]
won = defaultdict(int); levels = defaultdict(int); clock = defaultdict(int)
for path in glob.glob(os.path.join(out, "*.json")):
    world, human, run, _ = os.path.basename(path).split(".")[:4]
    with open(path) as f:
        line = json.loads(f.read())
    for code in line["codes"]:
        levels[world, human, run] += 1
        won[world, human, run] += code in (1, 2)
    clock[world, human, run] += line["time_ups"]
pairs = sorted({(h, r) for _, h, r in levels}, key=lambda p: ("easy normal hard".split().index(p[1]), "easy normal hard".split().index(p[0])))
worlds = sorted({w for w, _, _ in levels})
print(f"human brain vs {enemies} computer robot(s); % of levels won by the human side (levels; % of all levels ended by the clock)\n")
print("| world | " + " | ".join(f"{h} vs {r}" for h, r in pairs) + " |")
print("|---" * (len(pairs) + 1) + "|")
for w in worlds + ["all"]:
    cells = []
    for h, r in pairs:
        keys = [(x, h, r) for x in (worlds if w == "all" else [w])]
        n = sum(levels[k] for k in keys); v = sum(won[k] for k in keys); c = sum(clock[k] for k in keys)
        cells.append(f"{100 * v / max(n, 1):.0f} % ({n}; {100 * c / max(n, 1):.0f} %)")
    print(f"| {w} | " + " | ".join(cells) + " |")
PY
