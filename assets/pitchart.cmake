# The Pitch pictures the game names itself (its wheel picture, score panel and smudge button),
# drawn by the pitchart tool into sprites for the main archive.
include(${PROJECT_SOURCE_DIR}/cmake/DravoPod.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/DravoCache.cmake)
file(GLOB pitchart_inputs ${PROJECT_SOURCE_DIR}/tools/pitchart/* ${PROJECT_SOURCE_DIR}/tools/look/*
  ${PROJECT_SOURCE_DIR}/tools/menuart/drawing.* ${PROJECT_SOURCE_DIR}/tools/menuart/wheel.*
  ${PROJECT_SOURCE_DIR}/Card/pitch/pitchpictures.h)
set(pitchart_dir ${CMAKE_BINARY_DIR}/assets/pitchart)
set(pitchart_stamp ${CMAKE_BINARY_DIR}/assets/pitchart.stamp)
file(MAKE_DIRECTORY ${pitchart_dir})
dravo_cached_command(NAME pitchart OUTPUT ${pitchart_dir} STAMP ${pitchart_stamp}
  INPUTS ${pitchart_inputs} ${DRAVO_ART_ENGINE_INPUTS}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:pitchart> ${pitchart_dir}
  DEPENDS pitchart
  COMMENT "Drawing the Pitch pictures")
dravo_main_pod_add(FOLDERS ${pitchart_dir} DEPENDS ${pitchart_stamp})
