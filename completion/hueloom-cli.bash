# bash completion for hueloom-cli                          -*- shell-script -*-
# The commands, options and values are those of cli/command_table.cpp; the
# CLI tests hold this file to that table.

_hueloom_cli()
{
    local cur prev words cword
    _init_completion || return

    if ((cword == 1)); then
        COMPREPLY=($(compgen -W 'encode preview set show --help --version' -- "$cur"))
        return
    fi

    local command=${words[1]}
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
            set | show) COMPREPLY=($(compgen -W 'auto always never' -- "$cur")) ;;
        esac
        return
    fi

    # Operands so far: the words after the command that are neither options
    # nor an option's value; "--" ends the options.
    local operands=0 options_ended= i
    for ((i = 2; i < cword; i++)); do
        if [[ $options_ended ]]; then
            ((operands++))
        elif [[ ${words[i]} == -- ]]; then
            options_ended=1
        elif [[ ${words[i]} == --end-colour || ${words[i]} == --color ]]; then
            ((i++))
        elif [[ ${words[i]} != -?* ]]; then
            ((operands++))
        fi
    done

    if [[ ! $options_ended && $cur == -* ]]; then
        case $command in
            encode) COMPREPLY=($(compgen -W '--end-colour --raw --strict --help' -- "$cur")) ;;
            preview) COMPREPLY=($(compgen -W '--end-colour --strict --help' -- "$cur")) ;;
            set) COMPREPLY=($(compgen -W '--strict --color --help' -- "$cur")) ;;
            show) COMPREPLY=($(compgen -W '--color --help' -- "$cur")) ;;
        esac
        return
    fi

    # set FILE MARKUP and show FILE: the first operand is a file; markup is
    # the user's to type.
    case $command in
        set | show)
            ((operands == 0)) && _filedir
            ;;
    esac
} &&
    complete -F _hueloom_cli hueloom-cli
