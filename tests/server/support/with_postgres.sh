#!/bin/sh
# Runs a server test against a throw-away PostgreSQL cluster made by Debian's
# pg_virtualenv (in a temporary folder, also when run as root); the test
# skips with the reason when PostgreSQL is not installed.
if command -v pg_virtualenv >/dev/null 2>&1; then
  exec pg_virtualenv -t env TEEL_SERVER_ENGINE=postgres "$@"
fi
exec env TEEL_SERVER_ENGINE=postgres TEEL_NO_POSTGRES="pg_virtualenv not found: install the postgresql package" "$@"
