# Runs one play script against the real game, headless, in a fresh save folder.
# The first line of a script may be "# args: ..." with extra command-line options; it runs
# in the script's folder, so that files it names (a --progress file) are relative to it.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(STRINGS ${SCRIPT} first_line LIMIT_COUNT 1)
set(extra_args "")
if(first_line MATCHES "^# args: (.*)$")
  separate_arguments(extra_args UNIX_COMMAND "${CMAKE_MATCH_1}")
endif()
get_filename_component(script_dir ${SCRIPT} DIRECTORY)
execute_process(COMMAND ${VEYRA} --headless --save-dir ${WORK} ${extra_args} --script ${SCRIPT}
  WORKING_DIRECTORY ${script_dir}
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "play script ${SCRIPT} failed (exit ${rc})")
endif()
