# One run of a build-time generator in a test script: it must succeed or fail as expected,
# say `expect_text`, and a failed run must leave `out` unwritten. The command follows the
# other arguments.
#   check_tool_run(NAME TRUE|FALSE "text" ${out} ${TOOL} arguments...)
function(check_tool_run name expect_ok expect_text out)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE text ERROR_VARIABLE text)
  if(expect_ok AND NOT rc EQUAL 0)
    message(FATAL_ERROR "${name}: the generator failed: ${text}")
  elseif(NOT expect_ok AND rc EQUAL 0)
    message(FATAL_ERROR "${name}: the generator accepted a bad input")
  endif()
  if(NOT text MATCHES "${expect_text}")
    message(FATAL_ERROR "${name}: expected \"${expect_text}\" in: ${text}")
  endif()
  if(NOT expect_ok AND EXISTS ${out})
    message(FATAL_ERROR "${name}: a failed run wrote files")
  endif()
endfunction()
