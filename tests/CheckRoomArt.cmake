# Runs the room-art tool on drawings for the pictures of tests/clue-art's manifest: a drawing
# at its picture's size is written under the key's file, a real file under the key is left
# alone, and a drawing of the wrong size or of no key fails the run and writes nothing.
#   cmake -DTOOL=veyra_art -DFIXTURE=tests/clue-art -DWORK=folder -P CheckRoomArt.cmake

function(drawing name w h)
  file(WRITE ${WORK}/${name}.svg
       "<svg xmlns='http://www.w3.org/2000/svg' width='${w}' height='${h}'><rect width='${w}' height='${h}' fill='#c05050'/></svg>\n")
endfunction()

function(run_tool case expect_ok expect_text)
  set(out ${WORK}/${case}/out)
  file(REMOVE_RECURSE ${out})
  execute_process(COMMAND ${TOOL} ${out} ${WORK}/assets ${ARGN}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE text ERROR_VARIABLE text)
  if(expect_ok AND NOT rc EQUAL 0)
    message(FATAL_ERROR "${case}: the tool failed: ${text}")
  elseif(NOT expect_ok AND (rc EQUAL 0 OR EXISTS ${out}))
    message(FATAL_ERROR "${case}: a bad drawing was accepted or something was written")
  endif()
  if(NOT text MATCHES "${expect_text}")
    message(FATAL_ERROR "${case}: expected \"${expect_text}\" in: ${text}")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK})
file(COPY ${FIXTURE}/ DESTINATION ${WORK}/assets)
drawing(face_1 64 64)
drawing(face_2 64 64)
drawing(clue_Fish 100 100)
drawing(Nowhere 64 64)

run_tool(good TRUE "" ${WORK}/face_1.svg ${WORK}/face_2.svg)
if(NOT EXISTS ${WORK}/good/out/faces/face_1.png OR NOT EXISTS ${WORK}/good/out/faces/face_2.png)
  message(FATAL_ERROR "good: the pictures were not written")
endif()
run_tool(wrong_size FALSE "must be 160 x 120" ${WORK}/face_1.svg ${WORK}/clue_Fish.svg)
run_tool(no_key FALSE "\"Nowhere\" is not a picture" ${WORK}/face_1.svg ${WORK}/Nowhere.svg)

file(COPY ${WORK}/good/out/faces/face_1.png DESTINATION ${WORK}/assets/faces)
run_tool(real_art TRUE "" ${WORK}/face_1.svg ${WORK}/face_2.svg)
if(EXISTS ${WORK}/real_art/out/faces/face_1.png OR NOT EXISTS ${WORK}/real_art/out/faces/face_2.png)
  message(FATAL_ERROR "real_art: the real face_1.png must win and face_2.png still be drawn")
endif()
