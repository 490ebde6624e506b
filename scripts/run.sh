#!/usr/bin/env bash
# Installs what is missing, builds the suite and starts Orvel, or the program named:
#   scripts/run.sh [Orvel|Sulvar|Pendrix|Quillon|Marvick|Tobrin|Zendal]
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

program="${1:-Orvel}"
case "$program" in
    Orvel) path="Kestrap/Orvel.Exe" ;;
    Sulvar | Pendrix | Quillon | Marvick | Tobrin | Zendal) path="$program" ;;
    *)
        echo "Unknown program: $program (one of Orvel Sulvar Pendrix Quillon Marvick Tobrin Zendal)" >&2
        exit 2
        ;;
esac

install_missing
build "$ROOT/build"
exec "$ROOT/build/bin/$path"
