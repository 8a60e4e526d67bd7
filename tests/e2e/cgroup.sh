# shellcheck shell=bash
# Shared by the end-to-end tests that make cgroups (sourced, not run).

# controller_group CONTROLLER [v1]: the directory of this process's group of a controller
# ("memory", "pids"): in the controller's v1 hierarchy (from /proc/self/cgroup and the mount
# that shows the group in /proc/self/mountinfo), else, unless v1 is asked for, in the v2
# hierarchy. Fails when no mount shows the group.
controller_group() {
  local path root point type=cgroup
  path=$(awk -F: -v c="$1" '$1 != 0 && ("," $2 ",") ~ ("," c ",") {
    sub(/^[^:]*:[^:]*:/, "")
    print
    exit
  }' /proc/self/cgroup)
  if [ -z "$path" ] && [ "${2-}" != v1 ]; then
    path=$(sed -n 's/^0:://p' /proc/self/cgroup)
    type=cgroup2
  fi
  [ -n "$path" ] || return 1
  while read -r root point; do
    # mountinfo writes blanks and backslashes as octal escapes.
    root=$(printf '%b' "$root")
    point=$(printf '%b' "$point")
    [ "$root" = / ] && root=""
    case "$path/" in
    "$root"/*)
      point=$point${path#"$root"}
      echo "${point%/}"
      return 0
      ;;
    esac
  done < <(awk -v t="$type" -v c="$1" '{
    for (i = 7; i < NF && $i != "-"; i++);
    if ($(i + 1) == t && (t == "cgroup2" || ("," $(i + 3) ",") ~ ("," c ","))) print $4, $5
  }' /proc/self/mountinfo)
  return 1
}
