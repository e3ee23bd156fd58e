#!/usr/bin/env bash
# Play strength of the computer-player brain on the real worlds: arcade duels of one
# brain-driven human robot (its difficulty in the column) against computer robots (the run's
# difficulty), every world, seeds 1..SEEDS with three levels each (a lost level is played
# again); every level result counts once. Prints Markdown tables: the share of levels won by
# the human side and the share of all levels that the clock ended (a one-player time-up is a
# win); per brain difficulty the bombs dropped and how many of them knocked out their own
# robot; and the still stretches of the robots while their brain listed a reachable target,
# with every one of 5 s or more.
#
#   scripts/ai_strength.sh [SEEDS] [ENEMIES] [JOBS]     (defaults 12, 1, 4)
set -euo pipefail
cd "$(dirname "$0")/.."
seeds=${1:-12} enemies=${2:-1} jobs=${3:-4}
sim=${SIM:-build/default/tonvex_sim}
[[ -x $sim ]] || { echo "build $sim first (cmake --build --preset default)" >&2; exit 1; }
pairings=("easy easy" "normal easy" "hard easy" "normal normal" "hard normal")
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
order = "easy normal hard".split()
won = defaultdict(int); levels = defaultdict(int); clock = defaultdict(int)
# per (brain difficulty, run difficulty): bombs, own hits, own knock-outs, robots, still figures
drops = defaultdict(int); hits = defaultdict(int); kos = defaultdict(int); robots = defaultdict(int)
still = defaultdict(list); hist = defaultdict(lambda: [0] * 5); worst = {}; long = []
for path in glob.glob(os.path.join(out, "*.json")):
    world, human, run, seed = os.path.basename(path).split(".")[:4]
    with open(path) as f:
        line = json.loads(f.read())
    for code in line["codes"]:
        levels[world, human, run] += 1
        won[world, human, run] += code in (1, 2)
    clock[world, human, run] += line["time_ups"]
    for slot in range(len(line["drops"])):
        key = (human if slot == 0 else run, run)
        robots[key] += 1
        drops[key] += line["drops"][slot]
        hits[key] += line["own_hits"][slot]
        kos[key] += line["own_knock_outs"][slot]
        frames = line["still_target_max"][slot]
        still[key].append(frames)
        hist[key] = [a + b for a, b in zip(hist[key], line["still_target_hist"][slot])]
        for t in line["still_long"][slot]:
            long.append((key, world, human, int(seed), slot, t))
        if frames > worst.get(key, (0,))[0]:
            w = line["still_worst"][slot]
            worst[key] = (frames, f"{world} seed {seed} ({human} vs {run}) frame {w['frame']}, "
                                  f"cell {w['cell'][0]},{w['cell'][1]}, {w['state']}")
pairs = sorted({(h, r) for _, h, r in levels}, key=lambda p: (order.index(p[1]), order.index(p[0])))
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
keys = sorted(robots, key=lambda k: (order.index(k[1]), order.index(k[0])))
print("\nown bombs, per brain difficulty (the run's difficulty sets the danger perception of every brain)\n")
print("| brain (run) | robots | bombs dropped | own-blast hits | own-bomb knock-outs | drops survived |")
print("|---|---|---|---|---|---|")
for k in keys:
    print(f"| {k[0]} ({k[1]}) | {robots[k]} | {drops[k]} | {hits[k]} | {kos[k]} | "
          f"{100 * (1 - kos[k] / max(drops[k], 1)):.1f} % |")
print("\nstill stretches with a reachable target listed, per brain difficulty (30 frames a second)\n")
print("| brain (run) | robots | longest | robots over 5 s | 0.5-1 s | 1-2 s | 2-3 s | 3-5 s | 5 s and more |")
print("|---|---|---|---|---|---|---|---|---|")
for k in keys:
    v = still[k]
    print(f"| {k[0]} ({k[1]}) | {robots[k]} | {max(v) / 30:.1f} s | {sum(f > 150 for f in v)} | "
          + " | ".join(str(n) for n in hist[k]) + " |")
print()
for k in keys:
    if k in worst:
        print(f"- longest, {k[0]} ({k[1]}): {worst[k][0]} frames, {worst[k][1]}")
print(f"\nevery still stretch with a target of 5 s or more ({len(long)}; pit: it began on a quicksand pit)\n")
rank = lambda e: (order.index(e[0][1]), order.index(e[0][0]), e[1], order.index(e[2]), e[3], e[4])
for (b, r), world, human, seed, slot, t in sorted(long, key=rank):
    print(f"- {b} ({r}): {world} seed {seed} ({human} vs {r}) slot {slot}, frame {t['frame']}, "
          f"{t['frames'] / 30:.1f} s, "
          f"cell {t['cell'][0]},{t['cell'][1]} at {t['pos'][0]:g},{t['pos'][1]:g}, {t['state']}"
          + (", pit" if t["pit"] else ""))
PY
