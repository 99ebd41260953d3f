#!/bin/sh
# Writes the nginx configuration of the cluster layout to stdout:
#   nginx-conf.sh PREFIX LISTEN SERVER_PORT...
# PREFIX: a folder for nginx's pid, log and temporary files; LISTEN: the
# address:port nginx listens on; then the tallyo-server ports on 127.0.0.1.
set -eu
prefix=$1 listen=$2
shift 2
upstreams=""
for port in "$@"; do
  upstreams="$upstreams    server 127.0.0.1:$port;\n"
done
here=$(dirname "$0")
sed -e "s#@PREFIX@#$prefix#g" -e "s#@LISTEN@#$listen#g" -e "s#@UPSTREAMS@#$upstreams#" "$here/nginx.conf.in"
