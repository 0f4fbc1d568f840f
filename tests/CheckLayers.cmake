# Fails when a source outside the platform layers includes SDL or FFmpeg directly, when
# the engine includes the game, or when the program (PROGRAM, optional) links a library
# that is to be opened on first use. Run as a test: cmake -DROOT=<checkout> [-DPROGRAM=<file>] -P CheckLayers.cmake
set(allowed "engine/(platform|render|text|audio|video)/")
file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/engine/*.h ${ROOT}/engine/*.cpp ${ROOT}/game/*.h ${ROOT}/game/*.cpp
     ${ROOT}/app/*.cpp)
set(faults "")
foreach(source ${sources})
  file(STRINGS ${ROOT}/${source} includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${includes})
    if(line MATCHES "[<\"](SDL2?/|SDL[_.]|lib(av|sw)[a-z]*/)")
      # Only the platform layers' sources may use SDL and FFmpeg; their headers may not.
      if(NOT source MATCHES "^${allowed}" OR source MATCHES "\\.h$")
        list(APPEND faults "${source}: ${line}")
      endif()
    endif()
    if(source MATCHES "^engine/" AND line MATCHES "[<\"]game/")
      list(APPEND faults "${source}: ${line}")
    endif()
  endforeach()
endforeach()
# The program itself must not need FFmpeg (the video module), SDL_mixer or SDL_image at
# start: they are opened on first use.
if(PROGRAM)
  execute_process(COMMAND readelf -d ${PROGRAM} OUTPUT_VARIABLE dynamic RESULT_VARIABLE rc ERROR_QUIET)
  if(rc EQUAL 0 AND dynamic MATCHES "NEEDED[^\n]*(lib(avcodec|avformat|swscale|swresample)|SDL2_(mixer|image))")
    list(APPEND faults "${PROGRAM} needs ${CMAKE_MATCH_1} at start; it is to be opened on first use")
  endif()
endif()
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Layer faults:\n  ${text}")
endif()
