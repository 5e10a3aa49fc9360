# Bash completion for qorvex: the commands, their options, the values of
# --format, --table and --warnings, code pages for --encoding, .vbp/.vbg
# files and folders, files for -o (-qo too), --limit-file, --exclude and
# --coupling-graph, folders for --source-root, column names for --sort and
# --limit, for --project, --module and --coupling the names in the projects
# already named on the command line; for diff and the baseline options .json
# files.
#
# Options, their values and the column names are read from `qorvex COMMAND
# --help`, and the names from `qorvex inspect`, so that they always match the
# program. Names from project files are only ever filtered and quoted, never
# evaluated.

# The qorvex being completed: the command word as typed (~/ read as $HOME).
_qorvex_program() {
  local program=${COMP_WORDS[0]}
  [[ $program == "~/"* ]] && program=$HOME/${program#"~/"}
  printf '%s\n' "$program"
}

# The options that `qorvex $1 --help` lists, long and short.
_qorvex_options() {
  "$(_qorvex_program)" "$@" --help 2>/dev/null |
    sed -n 's/^  \(-[a-zA-Z]\), \(--[a-z-]*\).*/\1\n\2/p; s/^  \(--[a-z-]*\).*/\1/p'
}

# The values that the help line of option $2 of command $1 lists as a|b|c.
_qorvex_choices() {
  "$(_qorvex_program)" "$1" --help 2>/dev/null |
    sed -n "s/^  $2 \([^ ]*|[^ ]*\) .*/\1/p" | tr '|' '\n'
}

# Whether option $1 of the analyse and inspect commands takes a value; a
# bundle of short options ending in -o (-qo) does.
_qorvex_takes_value() {
  case $1 in
    --project | --module | --coupling | --coupling-graph | --format | --table | --limit | \
      --limit-file | --exclude | --source-root | --sort | --top | --save-baseline | --baseline | \
      --encoding | -o | --output | --warnings | -j | --jobs | -[!-]*o)
      return 0
      ;;
  esac
  return 1
}

# The column names that `qorvex analyse --help` lists for --limit and --sort
# (with $1 = sort, the text columns --sort takes too).
_qorvex_columns() {
  "$(_qorvex_program)" analyse --help 2>/dev/null |
    sed -n '/^columns that/,/^and for/{/^  /p}' | tr ' ' '\n' | sed '/^$/d'
  [[ $1 == sort ]] &&
    "$(_qorvex_program)" analyse --help 2>/dev/null |
    sed -n 's/^and for --sort also: //p' | tr ' ' '\n'
}

# The paths on the command line so far: every word that is no option and no
# option's value.
_qorvex_paths() {
  local i word after_dashes=0
  for ((i = 2; i < COMP_CWORD; i++)); do
    word=${COMP_WORDS[i]}
    if ((after_dashes)); then
      :
    elif [[ $word == -- ]]; then
      after_dashes=1
      continue
    elif [[ $word == -* ]]; then
      # --name VALUE (not --name=VALUE, which bash splits into three words)
      if _qorvex_takes_value "$word" && [[ ${COMP_WORDS[i + 1]} != "=" ]]; then ((i++)); fi
      continue
    elif [[ $word == "=" ]]; then
      ((i++))
      continue
    fi
    [[ $word == "~/"* ]] && word=$HOME/${word#"~/"}
    printf '%s\n' "$word"
  done
}

# The value given for option $1 earlier on the command line, if any.
_qorvex_value_of() {
  local i
  for ((i = 2; i < COMP_CWORD; i++)); do
    if [[ ${COMP_WORDS[i]} == "$1" ]]; then
      if [[ ${COMP_WORDS[i + 1]} == "=" ]]; then
        printf '%s\n' "${COMP_WORDS[i + 2]}"
      else
        printf '%s\n' "${COMP_WORDS[i + 1]}"
      fi
      return
    fi
  done
}

# Project names (kind "project") or the module names of the project that
# --project chose, the first one otherwise: with the list's entry for all of
# them (kind "module") or without (kind "coupling").
_qorvex_names() {
  local kind=$1 paths
  mapfile -t paths < <(_qorvex_paths)
  ((${#paths[@]})) || return
  "$(_qorvex_program)" inspect -q --warnings=none -- "${paths[@]}" 2>/dev/null |
    awk -F'\t' -v kind="$kind" -v wanted="$(_qorvex_value_of --project)" '
      $1 == "project" {
        if (kind == "project") print $3
        if (chosen == "" && (wanted == "" || wanted == $3 || wanted == $4 || wanted == "#" $2)) chosen = $2
      }
      $1 == "component" && kind != "project" && $2 == chosen { print $4 }'
  [[ $kind == module ]] && printf '%s\n' "(alle Module)"
}

# Adds the lines on standard input that begin with the word being completed,
# each quoted for the shell (fed by `< <(...)`, not a pipe, which would run
# it in a subshell of its own).
_qorvex_add() {
  local line
  while IFS= read -r line; do
    [[ $line == "$cur"* ]] && COMPREPLY+=("$(printf '%q' "$line")")
  done
}

_qorvex() {
  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]} option=""
  COMPREPLY=()
  if [[ $cur == "=" ]]; then
    option=$prev
    cur=""
  elif [[ $prev == "=" ]]; then
    option=${COMP_WORDS[COMP_CWORD - 2]}
  elif _qorvex_takes_value "$prev"; then
    option=$prev
  fi
  [[ $option == -[!-]*o ]] && option=-o
  if ((COMP_CWORD == 1)); then
    _qorvex_add < <(printf '%s\n' analyse inspect diff lsp --help --version)
    return
  fi
  local command=${COMP_WORDS[1]}
  [[ $command == analyse || $command == inspect || $command == diff ]] || return
  case $option in
    --format | --table | --warnings)
      _qorvex_add < <(_qorvex_choices "$command" "$option")
      return
      ;;
    --sort)
      _qorvex_add < <(_qorvex_columns sort)
      return
      ;;
    --limit)
      # COLUMN=N, several separated by commas: the column of the last.
      local done=${cur%,*}
      [[ $done == "$cur" ]] && done="" || done+=","
      local column
      while IFS= read -r column; do
        [[ $done$column= == "$cur"* ]] && COMPREPLY+=("$done$column=")
      done < <(_qorvex_columns limit)
      compopt -o nospace 2>/dev/null
      return
      ;;
    --top)
      return
      ;;
    --source-root)
      compopt -o filenames 2>/dev/null
      mapfile -t COMPREPLY < <(compgen -d -- "$cur")
      return
      ;;
    --encoding)
      _qorvex_add < <(iconv -l 2>/dev/null | tr ', ' '\n\n' | sed -n 's|//$||p')
      return
      ;;
    --project)
      _qorvex_add < <(_qorvex_names project)
      return
      ;;
    --module | --coupling)
      _qorvex_add < <(_qorvex_names "${option#--}")
      return
      ;;
    -o | --output | --limit-file | --exclude | --save-baseline | --coupling-graph)
      compopt -o filenames 2>/dev/null
      mapfile -t COMPREPLY < <(compgen -f -- "$cur")
      return
      ;;
  esac
  if [[ $cur == -* ]]; then
    _qorvex_add < <(_qorvex_options "$command")
    return
  fi
  compopt -o filenames 2>/dev/null
  if [[ $command == diff || $option == --baseline ]]; then
    mapfile -t COMPREPLY < <(compgen -d -- "$cur"; compgen -f -X '!*.[jJ][sS][oO][nN]' -- "$cur")
    return
  fi
  mapfile -t COMPREPLY < <(compgen -d -- "$cur"; compgen -f -X '!*.[vV][bB][pPgG]' -- "$cur")
}

complete -F _qorvex qorvex
