#!/usr/bin/env bash
# scripts/lint refuses a misformatted source and accepts the same code formatted.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

printf 'int Twice(int x){return 2*x;}\n' >"$dir/bad.cpp"
printf 'int Twice(int x)\n{\n    return 2 * x;\n}\n' >"$dir/good.cpp"

"$root/scripts/lint" --format "$dir/good.cpp" || { echo "a formatted file was refused"; exit 1; }
if "$root/scripts/lint" --format "$dir/bad.cpp" 2>/dev/null; then
    echo "a misformatted file was accepted"
    exit 1
fi
