# Every test carries the label of its kind, so that one kind runs alone (ctest -L qt):
#   unit       the GoogleTest suites of the layers and quick checks of the executable
#   scenario   the program on the headless desktop, driven by scenario files, and the soak run
#   qt, tty    the Qt desktop (offscreen) and the terminal desktop's parts, no display
#   package    the Debian package, the desktop entry, the manual page, the metadata
#   fuzz       the fuzz targets over their seed corpus (in a fuzz build only)
#   e2e-x11, e2e-tty, e2e-wayland, e2e-print
#              the real program in a session of its own: Xvfb with a window manager and a
#              tray, tmux, sway, or other programs reading its printed readings; all of them
#              also carry e2e
# Every test may run beside any other (ctest -j): a test that shares something with another
# (a user, a cgroup, a fixed port) says so by a RESOURCE_LOCK, one that needs more than a core
# by PROCESSORS.

# velmora_test_kind(KIND): every test of the calling folder is of KIND, those discovered from
# GoogleTest executables included.
function(velmora_test_kind kind)
  set_property(DIRECTORY APPEND PROPERTY LABELS ${kind})
endfunction()

# The end-to-end tests' deadlines grow with E2E_SLACK (tests/e2e/session.sh): every step's
# wait, and the whole test's watchdog of E2E_DEADLINE seconds of an idle machine's time. The
# slack a test takes from the load is at most E2E_SLACK_MAX; ctest's own timeout, the
# backstop for a watchdog that never fired, is set from that most.
set(VELMORA_E2E_DEADLINE 34)
set(VELMORA_E2E_SLACK_MAX 12)
# A larger slack asked for at configure time raises the most.
if(DEFINED ENV{E2E_SLACK} AND "$ENV{E2E_SLACK}" MATCHES "^[0-9]+(\\.[0-9]+)?$")
  string(REGEX REPLACE "\\..*" "" given_slack "$ENV{E2E_SLACK}")
  if(given_slack GREATER_EQUAL VELMORA_E2E_SLACK_MAX)
    math(EXPR VELMORA_E2E_SLACK_MAX "${given_slack} + 1")
  endif()
endif()
math(EXPR VELMORA_E2E_TIMEOUT "(${VELMORA_E2E_DEADLINE} + 10) * ${VELMORA_E2E_SLACK_MAX}")

# velmora_e2e_tests(KIND TEST...): end-to-end tests of KIND (x11, tty, wayland, print), in the
# calling folder.
function(velmora_e2e_tests kind)
  set_property(TEST ${ARGN} APPEND PROPERTY LABELS e2e e2e-${kind})
  # The sway session runs as a user of its own when the tests run as root: one session at a
  # time, and it takes a compositor, XWayland and a bar besides the program.
  if(kind STREQUAL "wayland")
    set_property(TEST ${ARGN} APPEND PROPERTY RESOURCE_LOCK velmora-e2e-user)
    set_property(TEST ${ARGN} PROPERTY PROCESSORS 2)
  endif()
endfunction()

# velmora_e2e_deadlines([TEST...]): gives these end-to-end tests (all of the calling folder's
# without a name) the deadlines above, and names a test that has no kind. A folder of them
# defers the call to its end, so that it covers every test added there.
function(velmora_e2e_deadlines)
  set(tests ${ARGN})
  if(NOT tests)
    get_property(tests DIRECTORY PROPERTY TESTS)
  endif()
  foreach(test IN LISTS tests)
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT E2E_DEADLINE=${VELMORA_E2E_DEADLINE}
                                                          E2E_SLACK_MAX=${VELMORA_E2E_SLACK_MAX})
    get_property(timeout TEST ${test} PROPERTY TIMEOUT)
    if(NOT timeout OR timeout LESS VELMORA_E2E_TIMEOUT)
      set_property(TEST ${test} PROPERTY TIMEOUT ${VELMORA_E2E_TIMEOUT})
    endif()
    get_property(labels TEST ${test} PROPERTY LABELS)
    if(NOT labels MATCHES "e2e-")
      message(WARNING "${test} has no kind: add it to velmora_e2e_tests(KIND ...)")
    endif()
  endforeach()
endfunction()
