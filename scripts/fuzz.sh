#!/usr/bin/env bash
# Runs every libFuzzer target of a RIBASO_FUZZ build for SECONDS seconds
# each, starting from its seed corpus (and, for the analysis targets, from
# the sentences of the development corpus when it is there). New inputs go
# to a working corpus in the build folder, never into the repository; any
# finding is kept in BUILD/findings/ and makes the script fail.
#   scripts/fuzz.sh BUILD SECONDS [TARGET...]
set -euo pipefail
build=${1:?build folder}
seconds=${2:?seconds per target}
shift 2
root=$(cd "$(dirname "$0")/.." && pwd)
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(plain_text reading_text control_tables lexicon_tables pipeline sentence_analysis)
fi
corpus_tsv=${RIBASO_CORPUS_TSV:-$root/../shared/corpus/prose-dev.tsv}

# One seed per corpus row, read at run time: the plain sentence, a NUL and
# its reading (for the pipeline target inside a passage, after an empty
# options line).
corpus_seeds() {
  local target=$1 dir=$2
  [ -r "$corpus_tsv" ] || return 0
  python3 - "$corpus_tsv" "$dir" "$target" <<'PY'
import csv, sys, os
tsv, out, target = sys.argv[1:]
with open(tsv, encoding="utf-8", newline="") as f:
    for i, row in enumerate(csv.DictReader(f, delimiter="\t")):
        plain, reading = row["plain"], row["reading"]
        if target == "pipeline":
            data = "\n<" + plain + ">\n\0" + reading + "\n"
        else:
            data = plain + "\0" + reading
        with open(os.path.join(out, "corpus-%04d" % i), "wb") as seed:
            seed.write(data.encode("utf-8"))
PY
}

mkdir -p "$build/findings"
failed=0
for name in "${targets[@]}"; do
  work="$build/fuzz-corpus/$name"
  mkdir -p "$work"
  cp -n "$root/tests/fuzz/corpus/$name"/* "$work/" 2>/dev/null || true
  case $name in pipeline | sentence_analysis) corpus_seeds "$name" "$work" ;; esac
  echo "== fuzz_$name for ${seconds}s"
  if ! "$build/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len=8192 -print_final_stats=1 -artifact_prefix="$build/findings/$name-" "$work" \
      >"$build/findings/$name.log" 2>&1; then
    echo "fuzz_$name found a fault; see $build/findings/$name.log. Once mended, keep the input"
    echo "in tests/fuzz/corpus/$name/ so that every build replays it."
    tail -40 "$build/findings/$name.log"
    failed=1
  else
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb|Done)" "$build/findings/$name.log" || true
  fi
done
exit $failed
