#!/usr/bin/env bash
# Runs ribaso on the examples under valgrind's memcheck: any invalid access,
# use of an uninitialised value or leak fails the test. The lexicon, kept
# for the whole run by design, is still reachable at exit and is no leak.
#   run_examples.sh VALGRIND RIBASO SOURCE_DIR WORK_DIR
set -euo pipefail
valgrind=$1 ribaso=$2 source=$3 work=$4
rm -rf "$work" && mkdir -p "$work"
cp "$source"/examples/exam.txt "$source"/examples/exam_kun.txt "$work"/
cd "$work"
export RIBASO_DATA="$source/data"
for options in "-t" "-v all"; do
  status=0
  # shellcheck disable=SC2086
  "$valgrind" --quiet --leak-check=full --errors-for-leak-kinds=definite,indirect,possible \
    --error-exitcode=99 "$ribaso" $options exam exam_kun ua4h >run.log 2>&1 || status=$?
  if [ "$status" -eq 99 ]; then
    echo "valgrind found a fault with $options:"
    grep -E '^==[0-9]+==' run.log | head -60
    exit 1
  fi
  if [ "$status" -ne 0 ] && [ "$status" -ne 2 ]; then
    echo "ribaso $options exited with $status"
    tail -20 run.log
    exit 1
  fi
  grep -q '\\end{document}' exam.tex
done
echo "no fault, no leak"
