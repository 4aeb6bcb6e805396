#!/bin/sh
# Runs a command under strace and reports every connection it opens and every
# name lookup it makes. Passes (the command's own exit code) only when nothing
# goes beyond this machine: connections to 127.0.0.1 or ::1 and local sockets
# are fine; any other address, and any lookup (a DNS port or the system
# resolver's socket), fails it. Asking the name-service cache daemon (users
# and groups as well as hosts; tools such as xauth do) is counted apart: none
# runs here, and a host lookup it cannot answer goes on to DNS, which fails.
#   tools/no-network-check.sh build/app/gravmoor --headless --frames 600
#   tools/no-network-check.sh ctest --test-dir build -LE browser
set -u
if ! command -v strace > /dev/null 2>&1; then
  echo "no-network-check: strace is not installed" >&2
  exit 77
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/gravmoor-no-network-XXXXXX")
trap 'rm -rf "$work"' EXIT
strace -f -qq -e trace=connect,sendto,sendmsg -e signal=none -o "$work/trace" "$@"
status=$?
# Only calls that name an address: connect(), and sends to an address of their own.
grep -E 'connect\(|sendto\(.*sa_family=|sendmsg\(.*sa_family=' "$work/trace" > "$work/calls" || true
grep -E 'sa_family=AF_INET6?' "$work/calls" > "$work/inet" || true
grep -vE 'inet_addr\("127\.0\.0\.1"\)|inet_pton\(AF_INET6, "::1"' "$work/inet" > "$work/outside" || true
grep -E 'htons\(53\)|/run/systemd/resolve/' "$work/calls" > "$work/lookups" || true
grep -E '/nscd/socket' "$work/calls" > "$work/cache" || true
count() { wc -l < "$1" | tr -d ' '; }
echo "no-network-check: $(count "$work/calls") connections or addressed sends," \
  "$(count "$work/inet") of them over IP, $(count "$work/outside") beyond 127.0.0.1," \
  "$(count "$work/lookups") name lookups, $(count "$work/cache") name-service cache queries"
if [ -s "$work/outside" ] || [ -s "$work/lookups" ]; then
  echo "no-network-check: reaches beyond this machine:" >&2
  cat "$work/outside" "$work/lookups" | sed "s/^[0-9]* *//" | sort -u | head -20 >&2
  exit 1
fi
exit "$status"
