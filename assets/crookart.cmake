# The Crook pictures: the variation dialog's heading and its two choices, and the wheel picture,
# drawn by the crookart tool.
include(${PROJECT_SOURCE_DIR}/cmake/DravoPod.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/DravoCache.cmake)
file(GLOB crookart_inputs ${PROJECT_SOURCE_DIR}/tools/crookart/* ${PROJECT_SOURCE_DIR}/tools/look/*
  ${PROJECT_SOURCE_DIR}/tools/menuart/drawing.* ${PROJECT_SOURCE_DIR}/tools/menuart/wheel.*
  ${PROJECT_SOURCE_DIR}/Card/crook/crookpictures.h ${PROJECT_SOURCE_DIR}/shell/look/picturenumbers.h
  ${PROJECT_SOURCE_DIR}/shell/look/soundnumbers.h)
set(crookart_dir ${CMAKE_BINARY_DIR}/assets/crookart)
set(crookart_stamp ${CMAKE_BINARY_DIR}/assets/crookart.stamp)
file(MAKE_DIRECTORY ${crookart_dir})
dravo_cached_command(NAME crookart OUTPUT ${crookart_dir} STAMP ${crookart_stamp}
  INPUTS ${crookart_inputs} ${DRAVO_ART_ENGINE_INPUTS}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:crookart> ${crookart_dir}
  DEPENDS crookart
  COMMENT "Drawing the Crook pictures")
dravo_main_pod_add(FOLDERS ${crookart_dir} DEPENDS ${crookart_stamp})
