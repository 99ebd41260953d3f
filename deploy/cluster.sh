#!/usr/bin/env bash
# The cluster layout on loopback: a throw-away PostgreSQL (Debian's
# pg_virtualenv), SERVERS tallyo-server processes sharing it, and nginx in
# front on PORT. Ctrl-C stops all of it (and drops the database).
#   deploy/cluster.sh BUILD_DIR [PORT] [SERVERS] [DATA_DIR]
set -euo pipefail
build=$1 port=${2:-8080} servers=${3:-2} data=${4:-$1/cluster-data}
here=$(cd "$(dirname "$0")" && pwd)
program=$build/server/program/tallyo-server

if [ -z "${PGHOST:-}" ]; then
  command -v pg_virtualenv >/dev/null || { echo "cluster: pg_virtualenv not found (install postgresql)" >&2; exit 1; }
  exec pg_virtualenv -t "$0" "$@"
fi
command -v nginx >/dev/null || { echo "cluster: nginx not found (install nginx-light)" >&2; exit 1; }

psql -q -d postgres -c "CREATE DATABASE tallyo" >/dev/null
url="postgresql:///tallyo"
mkdir -p "$data/nginx"
data=$(cd "$data" && pwd)  # nginx takes its paths from its prefix
chmod 755 "$data" "$data/nginx"   # nginx's workers reach their temporary folders
pids=()
stop() {
  trap - INT TERM EXIT
  [ ${#pids[@]} -gt 0 ] && kill "${pids[@]}" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap stop INT TERM EXIT

ports=()
for i in $(seq 1 "$servers"); do
  mkdir -p "$data/server$i"
  "$program" --data "$data/server$i" --port 0 --database "$url" --trusted-proxy 127.0.0.1 \
      > "$data/server$i/stdout" 2>&1 &
  pids+=($!)
  for _ in $(seq 1 100); do  # its "listening on" line names the port
    p=$(sed -n 's#^tallyo-server: listening on http://127.0.0.1:\([0-9]*\)/.*#\1#p' "$data/server$i/stdout")
    [ -n "$p" ] && break
    sleep 0.1
  done
  [ -n "$p" ] || { echo "cluster: server $i did not start:" >&2; cat "$data/server$i/stdout" >&2; exit 1; }
  ports+=("$p")
done

"$here/nginx-conf.sh" "$data/nginx" "127.0.0.1:$port" "${ports[@]}" > "$data/nginx/nginx.conf"
nginx -p "$data/nginx" -c "$data/nginx/nginx.conf" -g 'daemon off;' &
pids+=($!)

echo "cluster: nginx on http://127.0.0.1:$port/ in front of tallyo-server on ports ${ports[*]}"
echo "  game section   http://127.0.0.1:$port/Teeline2.asp"
echo "  leaderboard    http://127.0.0.1:$port/leaderboard/Teeline2"
echo "  database       $url (PGHOST=$PGHOST PGPORT=$PGPORT), dropped on exit"
echo "  logs           $data/server*/stdout, $data/nginx/error.log"
echo "Ctrl-C stops."
wait -n "${pids[@]}" || true
echo "cluster: a process ended; stopping the rest" >&2
