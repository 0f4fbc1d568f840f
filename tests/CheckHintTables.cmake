# Runs the hint-table writer on small lists: a good list becomes five tables whose texts
# carry the tables' markup for "," and '"', and each bad list fails the run with its reason
# and writes nothing.
#   cmake -DTOOL=veyra_hints -DWORK=folder -P CheckHintTables.cmake

set(header "conditionId\tconditionKey\tfileName\tJapanese\tEnglish\tSimplified\tTraditional\tKorean")
set(good "2027\tisComplate\t1\t錠です。\tFirst, the \"lock\"%then the box\t锁\t鎖\t자물쇠, 상자\n// a remark\n\n3002\t\t\t\t\t\t\t")

include(${CMAKE_CURRENT_LIST_DIR}/ToolRun.cmake)

function(run_tool name rows expect_ok expect_text)
  set(out ${WORK}/${name}/out)
  file(REMOVE_RECURSE ${WORK}/${name})
  file(WRITE ${WORK}/${name}/hints.tsv "${header}\n${rows}\n")
  check_tool_run(${name} ${expect_ok} "${expect_text}" ${out} ${TOOL} ${out} ${WORK}/${name}/hints.tsv)
endfunction()

run_tool(good "${good}" TRUE "2 hints")
set(expected_tables
  "Hint:2027,isComplate,錠です。,1"
  "Hint_English:2027,isComplate,First# the *lock*%then the box,1"
  "Hint_Simplified:2027,isComplate,锁,1"
  "Hint_Traditional:2027,isComplate,鎖,1"
  "Hint_Korean:2027,isComplate,자물쇠# 상자,1")
foreach(pair ${expected_tables})
  string(FIND "${pair}" ":" colon)
  string(SUBSTRING "${pair}" 0 ${colon} table)
  math(EXPR start "${colon} + 1")
  string(SUBSTRING "${pair}" ${start} -1 row)
  file(READ ${WORK}/good/out/${table}.csv got)
  set(want "conditionId,conditionKey,text,fileName\n${row}\n3002,,,\n")
  if(NOT got STREQUAL want)
    message(FATAL_ERROR "good: ${table}.csv is\n${got}\nnot\n${want}")
  endif()
endforeach()

run_tool(markup_in_text "2027\tisComplate\t\tja\tCount #3\tzh\tzh\tko" FALSE "\"#\" is markup")
run_tool(short_row "2027\tisComplate\t\tja\ten\tzh\tzh" FALSE "7 cells, the header has 8")
run_tool(comma_in_conditions "2027,2028\tisComplate\t\tja\ten\tzh\tzh\tko" FALSE "a comma in conditionId")
