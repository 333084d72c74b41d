# The Cribbage table's pictures: the five boards with their overlays, the pegs and their plaque
# tags, the points bubbles, the count box, the Go button, the hand score frames and the wheel
# picture, drawn by the cribbageart tool.
include(${PROJECT_SOURCE_DIR}/cmake/DravoPod.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/DravoCache.cmake)
file(GLOB cribbageart_inputs ${PROJECT_SOURCE_DIR}/tools/cribbageart/* ${PROJECT_SOURCE_DIR}/tools/look/*
  ${PROJECT_SOURCE_DIR}/tools/menuart/drawing.* ${PROJECT_SOURCE_DIR}/tools/menuart/wheel.*
  ${PROJECT_SOURCE_DIR}/Card/cribbage/cribbagepictures.h ${PROJECT_SOURCE_DIR}/shell/look/picturenumbers.h
  ${PROJECT_SOURCE_DIR}/shell/look/soundnumbers.h)
set(cribbageart_dir ${CMAKE_BINARY_DIR}/assets/cribbageart)
set(cribbageart_stamp ${CMAKE_BINARY_DIR}/assets/cribbageart.stamp)
file(MAKE_DIRECTORY ${cribbageart_dir})
dravo_cached_command(NAME cribbageart OUTPUT ${cribbageart_dir} STAMP ${cribbageart_stamp}
  INPUTS ${cribbageart_inputs} ${DRAVO_ART_ENGINE_INPUTS}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:cribbageart> ${cribbageart_dir}
  DEPENDS cribbageart
  COMMENT "Drawing the Cribbage pictures")
dravo_main_pod_add(FOLDERS ${cribbageart_dir} DEPENDS ${cribbageart_stamp})
