# The pictures Four Tricks, the trick game of the tests, names itself (its wheel picture), drawn
# by the fourtricksart tool into sprites for the main archive.
include(${PROJECT_SOURCE_DIR}/cmake/DravoPod.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/DravoCache.cmake)
file(GLOB fourtricksart_inputs ${PROJECT_SOURCE_DIR}/tools/fourtricksart/* ${PROJECT_SOURCE_DIR}/tools/look/*
  ${PROJECT_SOURCE_DIR}/tools/menuart/drawing.* ${PROJECT_SOURCE_DIR}/tools/menuart/wheel.*
  ${PROJECT_SOURCE_DIR}/tests/Card/fourtricks/fourtrickspictures.h)
set(fourtricksart_dir ${CMAKE_BINARY_DIR}/assets/fourtricksart)
set(fourtricksart_stamp ${CMAKE_BINARY_DIR}/assets/fourtricksart.stamp)
file(MAKE_DIRECTORY ${fourtricksart_dir})
dravo_cached_command(NAME fourtricksart OUTPUT ${fourtricksart_dir} STAMP ${fourtricksart_stamp}
  INPUTS ${fourtricksart_inputs} ${DRAVO_ART_ENGINE_INPUTS}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:fourtricksart> ${fourtricksart_dir}
  DEPENDS fourtricksart
  COMMENT "Drawing the Four Tricks pictures")
dravo_main_pod_add(FOLDERS ${fourtricksart_dir} DEPENDS ${fourtricksart_stamp})
