# The solitaire pictures (the table's, the variants', the arcade games', the chooser's and the
# wheel's), drawn by the solitaireart tool into sprites for the main archive.
include(${PROJECT_SOURCE_DIR}/cmake/DravoPod.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/DravoCache.cmake)
file(GLOB solitaireart_inputs ${PROJECT_SOURCE_DIR}/tools/solitaireart/* ${PROJECT_SOURCE_DIR}/tools/look/*
  ${PROJECT_SOURCE_DIR}/tools/menuart/drawing.* ${PROJECT_SOURCE_DIR}/tools/menuart/wheel.*
  ${PROJECT_SOURCE_DIR}/tools/cardart/svgdeck.* ${PROJECT_SOURCE_DIR}/tools/cardart/tablefelts.*
  ${PROJECT_SOURCE_DIR}/Card/solitaire/solitairepictures.h)
set(solitaireart_dir ${CMAKE_BINARY_DIR}/assets/solitaireart)
set(solitaireart_stamp ${CMAKE_BINARY_DIR}/assets/solitaireart.stamp)
file(MAKE_DIRECTORY ${solitaireart_dir})
dravo_cached_command(NAME solitaireart OUTPUT ${solitaireart_dir} STAMP ${solitaireart_stamp}
  INPUTS ${solitaireart_inputs} ${DRAVO_ART_ENGINE_INPUTS}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:solitaireart> ${solitaireart_dir}
  DEPENDS solitaireart
  COMMENT "Drawing the solitaire pictures")
dravo_main_pod_add(FOLDERS ${solitaireart_dir} DEPENDS ${solitaireart_stamp})
