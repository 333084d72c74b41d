# The Rummy 500 pictures the game names itself (its wheel picture and the take-back-a-card
# button), drawn by the rummy500art tool into sprites for the main archive.
include(${PROJECT_SOURCE_DIR}/cmake/DravoPod.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/DravoCache.cmake)
file(GLOB rummy500art_inputs ${PROJECT_SOURCE_DIR}/tools/rummy500art/* ${PROJECT_SOURCE_DIR}/tools/look/*
  ${PROJECT_SOURCE_DIR}/tools/menuart/drawing.* ${PROJECT_SOURCE_DIR}/tools/menuart/wheel.*
  ${PROJECT_SOURCE_DIR}/Card/rummy500/rummy500pictures.h)
set(rummy500art_dir ${CMAKE_BINARY_DIR}/assets/rummy500art)
set(rummy500art_stamp ${CMAKE_BINARY_DIR}/assets/rummy500art.stamp)
file(MAKE_DIRECTORY ${rummy500art_dir})
dravo_cached_command(NAME rummy500art OUTPUT ${rummy500art_dir} STAMP ${rummy500art_stamp}
  INPUTS ${rummy500art_inputs} ${DRAVO_ART_ENGINE_INPUTS}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:rummy500art> ${rummy500art_dir}
  DEPENDS rummy500art
  COMMENT "Drawing the Rummy 500 pictures")
dravo_main_pod_add(FOLDERS ${rummy500art_dir} DEPENDS ${rummy500art_stamp})
