#!/usr/bin/env bash
# readme_commands.sh SOURCE_DIR BUILD_DIR: every command the README shows must work as written.
# Programs and scripts it names must exist; build products are looked up in BUILD_DIR (every
# tree scripts/build makes has the same layout, so build/release/X is checked as BUILD_DIR/X);
# the cheap ones without placeholders are run.
set -uo pipefail
src=$1
build=$2
readme=$src/README.md
trees_made="release asan fuzz"   # the trees scripts/build and scripts/fuzz make
problems=0
fail() { echo "README: $*" >&2; problems=$((problems + 1)); }

# Commands in indented code blocks and in inline code spans.
mapfile -t commands < <(
  {
    grep -E '^    (\./|build/|scripts/|cmake |ctest |CORVANE_ASSETS=)' "$readme" | sed -E 's/^    //'
    grep -oE '`(\./|build/|scripts/|cmake |ctest |CORVANE_ASSETS=)[^`]*`' "$readme" | tr -d '`'
  } | sed -E 's/[[:space:]]+#.*$//' | sort -u)

is_placeholder() { [[ $1 =~ ^\[ || $1 =~ ^[A-Z][A-Z_]*\]?$ || $1 == *DIR* || $1 == *FILE* ]]; }

check_build_path() {  # build/<tree>/<rest>
  local path=$1 tree rest
  tree=${path#build/}; tree=${tree%%/*}
  rest=${path#build/$tree}; rest=${rest#/}
  if [[ " $trees_made " != *" $tree "* ]]; then
    fail "'$path': no command makes the tree build/$tree (scripts make: $trees_made)"
    return 1
  fi
  # A folder named with its trailing slash is one a run makes (reports, artifacts): the tree is enough.
  if [ -n "$rest" ] && [[ $rest != */ ]] && [ ! -e "$build/$rest" ]; then
    fail "'$path': nothing is built at $rest"
    return 1
  fi
}

for line in "${commands[@]}"; do
  IFS=$'\n' read -r -d '' -a parts < <(sed 's/ && /\n/g' <<<"$line"; printf '\0')
  for command in "${parts[@]}"; do
    read -r -a words <<<"$command"
    # Leading VAR=value assignments.
    while [ ${#words[@]} -gt 0 ] && [[ ${words[0]} == *=* ]]; do words=("${words[@]:1}"); done
    [ ${#words[@]} -eq 0 ] && continue
    program=${words[0]}
    placeholders=0
    for word in "${words[@]:1}"; do
      is_placeholder "$word" && placeholders=1
      if [[ $word == build/* ]]; then check_build_path "$word"; fi
    done
    case $program in
      ./*|scripts/*)
        [ -x "$src/$program" ] || fail "'$command': $program is not an executable file" ;;
      build/*)
        check_build_path "$program" || continue
        rest=${program#build/*/}
        [ "$rest" = "$program" ] && continue   # the tree itself
        [[ $rest == */ ]] && continue          # a folder, not a command
        [ -d "$build/$rest" ] && continue
        # Cheap and without side effects: run it. soundgen rewrites the assets, the finder
        # runs for minutes; for those existing is enough.
        case $rest in
          */soundgen|*/find_solutions) ;;
          *)
            if [ $placeholders -eq 0 ]; then
              (cd "$src" && timeout 120 "$build/$rest" "${words[@]:1}" >/dev/null 2>&1) ||
                fail "'$command' failed (exit $?)"
            fi ;;
        esac ;;
      cmake|ctest) ;;
      *) fail "'$command': unknown program $program" ;;
    esac
  done
done

echo "README: ${#commands[@]} commands checked, $problems problems"
[ $problems -eq 0 ]
