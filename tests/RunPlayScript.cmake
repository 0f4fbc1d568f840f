# Runs one play script against the real game, headless, in a fresh save folder.
# The first line of a script may be "# args: ..." with extra command-line options.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(STRINGS ${SCRIPT} first_line LIMIT_COUNT 1)
set(extra_args "")
if(first_line MATCHES "^# args: (.*)$")
  separate_arguments(extra_args UNIX_COMMAND "${CMAKE_MATCH_1}")
endif()
execute_process(COMMAND ${VEYRA} --headless --save-dir ${WORK} ${extra_args} --script ${SCRIPT}
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "play script ${SCRIPT} failed (exit ${rc})")
endif()
