# Sourced by the scripts that run Windows programs under Wine (wine-run.sh, i386-wine.sh): what
# every prefix of the project runs with. No menu entries or file associations on the host, and
# no .NET or Gecko installers on first start.
# shellcheck shell=bash
wine_dll_overrides="winemenubuilder.exe=d;mscoree=d;mshtml=d"
