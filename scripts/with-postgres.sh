#!/usr/bin/env bash
# with-postgres.sh COMMAND [ARGUMENTS...]
# Runs COMMAND beside a PostgreSQL 15 server of its own: a new cluster in a
# temporary folder, listening on a Unix socket in that folder only (no TCP),
# trusting local connections. PICTURE_GAMES_TEST_POSTGRES names it for the
# journal's tests; the server is stopped and the folder removed on exit.
# PostgreSQL refuses to run as root: as root the server runs as the
# `postgres` system user.
set -euo pipefail
bin=${PG_BIN:-/usr/lib/postgresql/15/bin}
[ -x "$bin/initdb" ] || { echo "with-postgres.sh: $bin/initdb is missing (postgresql-15)" >&2; exit 1; }

dir=$(mktemp -d /tmp/picture-games-pg.XXXXXX)
as_server=()
if [ "$(id -u)" -eq 0 ]; then
  chown postgres: "$dir"
  as_server=(runuser -u postgres --)
fi
user=$("${as_server[@]}" id -un)

stop() {
  "${as_server[@]}" "$bin/pg_ctl" -D "$dir/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$dir"
}
trap stop EXIT

"${as_server[@]}" "$bin/initdb" -D "$dir/data" -U "$user" --auth=trust -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 ||
  { cat "$dir/initdb.log" >&2; exit 1; }
# The settings live in the cluster's own file, so that a test that stops the
# server starts it again just as it was.
printf "listen_addresses = ''\nunix_socket_directories = '%s'\nfsync = off\n" "$dir" >>"$dir/data/postgresql.conf"
"${as_server[@]}" "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 start >/dev/null ||
  { cat "$dir/server.log" >&2; exit 1; }

export PICTURE_GAMES_TEST_POSTGRES="postgresql://$user@/postgres?host=$dir"
# How the tests stop, start and restart the server: pg_ctl -D DATA, run as
# this user.
export PICTURE_GAMES_TEST_POSTGRES_CTL="$bin/pg_ctl"
export PICTURE_GAMES_TEST_POSTGRES_DATA="$dir/data"
export PICTURE_GAMES_TEST_POSTGRES_LOG="$dir/server.log"
export PICTURE_GAMES_TEST_POSTGRES_USER="${as_server:+postgres}"
status=0
"$@" || status=$?
exit "$status"
