#!/usr/bin/env bash
# Runs a validator on an installed file, or reports the test as skipped when the tool is missing.
# usage: validate.sh TOOL ARGS...
tool=$1
if ! command -v "$tool" > /dev/null; then
  echo "$tool is not installed (scripts/install-deps installs it); skipped"
  exit 77
fi
exec "$@"
