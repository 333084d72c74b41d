# The SpaceFlight table's pictures: the table, the card faces and backs, a pile's edge and the
# wheel picture, drawn by the spaceflightart tool.
include(${PROJECT_SOURCE_DIR}/cmake/DravoPod.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/DravoCache.cmake)
file(GLOB spaceflightart_inputs ${PROJECT_SOURCE_DIR}/tools/spaceflightart/* ${PROJECT_SOURCE_DIR}/tools/look/*
  ${PROJECT_SOURCE_DIR}/tools/menuart/drawing.* ${PROJECT_SOURCE_DIR}/tools/menuart/wheel.*
  ${PROJECT_SOURCE_DIR}/Card/spaceflight/spaceflightpictures.h ${PROJECT_SOURCE_DIR}/shell/look/picturenumbers.h
  ${PROJECT_SOURCE_DIR}/shell/look/soundnumbers.h)
set(spaceflightart_dir ${CMAKE_BINARY_DIR}/assets/spaceflightart)
set(spaceflightart_stamp ${CMAKE_BINARY_DIR}/assets/spaceflightart.stamp)
file(MAKE_DIRECTORY ${spaceflightart_dir})
dravo_cached_command(NAME spaceflightart OUTPUT ${spaceflightart_dir} STAMP ${spaceflightart_stamp}
  INPUTS ${spaceflightart_inputs} ${DRAVO_ART_ENGINE_INPUTS}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:spaceflightart> ${spaceflightart_dir}
  DEPENDS spaceflightart
  COMMENT "Drawing the SpaceFlight pictures")
dravo_main_pod_add(FOLDERS ${spaceflightart_dir} DEPENDS ${spaceflightart_stamp})
