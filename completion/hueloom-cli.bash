# bash completion for hueloom-cli                          -*- shell-script -*-
# The commands, options and values are those of cli/command_table.cpp; the
# CLI tests hold this file to that table.

# The numbers of the kept names: the first column of what names lists.
_hueloom_cli_kept_numbers()
{
    "$1" names --color=never 2>/dev/null | cut -f1
}

_hueloom_cli()
{
    local cur prev words cword
    _init_completion || return

    if ((cword == 1)); then
        COMPREPLY=($(compgen -W 'encode preview set keep show names --help --version' -- "$cur"))
        return
    fi

    # An action stands right after its command, and is completed as a
    # command of its own: "names add".
    local command=${words[1]} first=2
    if [[ $command == names ]]; then
        if ((cword == 2)) && [[ $cur != -* ]]; then
            COMPREPLY=($(compgen -W 'add remove' -- "$cur"))
            return
        fi
        case ${words[2]} in
            add | remove) command+=" ${words[2]}" first=3 ;;
        esac
    fi

    if [[ $prev == --end-colour ]]; then
        case $command in
            encode | preview)
                COMPREPLY=($(compgen -W 'yellow black gray grey red white auto' -- "$cur"))
                ;;
        esac
        return
    fi
    if [[ $prev == --color ]]; then
        case $command in
            set | keep | show | names) COMPREPLY=($(compgen -W 'auto always never' -- "$cur")) ;;
        esac
        return
    fi
    if [[ $prev == --kept ]]; then
        case $command in
            set | keep) COMPREPLY=($(compgen -W "$(_hueloom_cli_kept_numbers "$1")" -- "$cur")) ;;
        esac
        return
    fi

    # Operands so far: the words after the command that are neither options
    # nor an option's value; "--" ends the options.
    local operands=0 options_ended= i
    for ((i = first; i < cword; i++)); do
        if [[ $options_ended ]]; then
            ((operands++))
        elif [[ ${words[i]} == -- && $command == keep ]]; then
            # What follows is the command keep runs, completed as its own.
            _command_offset $((i + 1))
            return
        elif [[ ${words[i]} == -- ]]; then
            options_ended=1
        elif [[ ${words[i]} == @(--end-colour|--color|--kept) ]]; then
            ((i++))
        elif [[ ${words[i]} != -?* ]]; then
            ((operands++))
        fi
    done

    if [[ ! $options_ended && $cur == -* ]]; then
        case $command in
            encode) COMPREPLY=($(compgen -W '--end-colour --raw --strict --help' -- "$cur")) ;;
            preview) COMPREPLY=($(compgen -W '--end-colour --strict --help' -- "$cur")) ;;
            set) COMPREPLY=($(compgen -W '--strict --force --color --kept --help' -- "$cur")) ;;
            keep) COMPREPLY=($(compgen -W '--strict --color --kept --help' -- "$cur")) ;;
            show) COMPREPLY=($(compgen -W '--color --help' -- "$cur")) ;;
            names) COMPREPLY=($(compgen -W '--color --help' -- "$cur")) ;;
            'names add') COMPREPLY=($(compgen -W '--strict --help' -- "$cur")) ;;
            'names remove') COMPREPLY=($(compgen -W '--help' -- "$cur")) ;;
        esac
        return
    fi

    # set FILE MARKUP, keep FILE MARKUP and show FILE: the first operand is a file; names
    # remove takes a kept name's number; markup is the user's to type.
    ((operands == 0)) || return
    case $command in
        set | keep | show) _filedir ;;
        'names remove') COMPREPLY=($(compgen -W "$(_hueloom_cli_kept_numbers "$1")" -- "$cur")) ;;
    esac
} &&
    complete -F _hueloom_cli hueloom-cli
