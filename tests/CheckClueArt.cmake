# Runs the clue-art generator on the small answer file of tests/clue-art: good rows write
# every picture and the contact sheet, a real file under a key is left alone, and each bad
# row fails the run with its reason and writes nothing.
#   cmake -DTOOL=veyra_clues -DFIXTURE=tests/clue-art -DWORK=folder -P CheckClueArt.cmake

set(good [=[
  "clue_Shapes": {"answer": "Bench/locks/Shapes", "draw": "glyphs", "on": "paper"},
  "clue_Fish": {"answer": "Bench/locks/Fish", "draw": "fish", "on": "water"},
  "face_{n}": {"answer": "Bench/locks/Shapes", "draw": "glyphs", "on": "tile"}]=])

include(${CMAKE_CURRENT_LIST_DIR}/ToolRun.cmake)

function(run_tool name rows expect_ok expect_text)
  set(out ${WORK}/${name}/out)
  file(REMOVE_RECURSE ${out})
  file(WRITE ${WORK}/${name}/clues.json "// ${name}\n{\n${rows}\n}\n")
  check_tool_run(${name} ${expect_ok} "${expect_text}" ${out} ${TOOL} ${out} ${ASSETS} ${WORK}/${name}/clues.json)
endfunction()

set(ASSETS ${WORK}/assets)
file(REMOVE_RECURSE ${ASSETS})
file(COPY ${FIXTURE}/ DESTINATION ${ASSETS})

run_tool(good "${good}" TRUE "")
foreach(file clues/clue_Shapes.png clues/clue_Fish.png faces/face_1.png faces/face_2.png clues/contact-sheet.png)
  if(NOT EXISTS ${WORK}/good/out/${file})
    message(FATAL_ERROR "good: ${file} was not written")
  endif()
endforeach()

# The bad row comes after good ones: nothing at all may be written.
run_tool(missing_glyph "${good},\n\"clue_Narrow\": {\"answer\": \"Bench/locks/Shapes\", \"draw\": \"text\", \"text\": \"\\u0f00 {values}\"}"
         FALSE "has no glyph for U\\+0F00")
run_tool(unknown_entry "\"clue_Shapes\": {\"answer\": \"Bench/locks/Nope\"}" FALSE "no answer entry \"Bench/locks/Nope\"")
run_tool(no_such_glyph "\"clue_Narrow\": {\"answer\": \"Bench/locks/Narrow\"}" FALSE "value 3 has no glyph")
run_tool(unknown_key "\"clue_Gone\": {\"answer\": \"Bench/locks/Shapes\"}" FALSE "no picture \"clue_Gone\"")
run_tool(unknown_style "\"clue_Shapes\": {\"answer\": \"Bench/locks/Shapes\", \"draw\": \"smoke\"}" FALSE
         "unknown style \"smoke\"")
run_tool(ladder_of_other_values
         "\"clue_Shapes\": {\"answer\": \"Bench/locks/Shapes\", \"draw\": \"ladder\", \"feet\": \"under\"}" FALSE
         "tops and feet hold different values")
run_tool(ladder_without_feet "\"clue_Shapes\": {\"answer\": \"Bench/locks/Shapes\", \"draw\": \"ladder\"}" FALSE
         "the entry has no list")
run_tool(fish_without_colours "\"clue_Shapes\": {\"answer\": \"Bench/locks/Shapes\", \"draw\": \"fish\"}" FALSE
         "needs the entry's colours")

# Real art under a key wins: the generator leaves that key alone.
file(COPY ${WORK}/good/out/clues/clue_Shapes.png DESTINATION ${ASSETS}/clues)
run_tool(real_art "${good}" TRUE "")
if(EXISTS ${WORK}/real_art/out/clues/clue_Shapes.png OR NOT EXISTS ${WORK}/real_art/out/clues/clue_Fish.png)
  message(FATAL_ERROR "real_art: the real clue_Shapes.png must win and clue_Fish.png still be drawn")
endif()
