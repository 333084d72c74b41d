# The Spite and Malice table's own pictures: the buttons that fan out a hold pile, the mark over
# a King on a center pile, and the wheel picture, drawn by the spiteart tool.
include(${PROJECT_SOURCE_DIR}/cmake/DravoPod.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/DravoCache.cmake)
file(GLOB spiteart_inputs ${PROJECT_SOURCE_DIR}/tools/spiteart/* ${PROJECT_SOURCE_DIR}/tools/look/*
  ${PROJECT_SOURCE_DIR}/tools/menuart/drawing.* ${PROJECT_SOURCE_DIR}/tools/menuart/wheel.*
  ${PROJECT_SOURCE_DIR}/Card/spite/spitepictures.h ${PROJECT_SOURCE_DIR}/shell/look/picturenumbers.h
  ${PROJECT_SOURCE_DIR}/shell/look/soundnumbers.h)
set(spiteart_dir ${CMAKE_BINARY_DIR}/assets/spiteart)
set(spiteart_stamp ${CMAKE_BINARY_DIR}/assets/spiteart.stamp)
file(MAKE_DIRECTORY ${spiteart_dir})
dravo_cached_command(NAME spiteart OUTPUT ${spiteart_dir} STAMP ${spiteart_stamp}
  INPUTS ${spiteart_inputs} ${DRAVO_ART_ENGINE_INPUTS}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:spiteart> ${spiteart_dir}
  DEPENDS spiteart
  COMMENT "Drawing the Spite and Malice pictures")
dravo_main_pod_add(FOLDERS ${spiteart_dir} DEPENDS ${spiteart_stamp})
