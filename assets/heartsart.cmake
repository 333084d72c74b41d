# The Hearts pictures the game names itself (its wheel picture), drawn by the heartsart tool into
# sprites for the main archive.
include(${PROJECT_SOURCE_DIR}/cmake/DravoPod.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/DravoCache.cmake)
file(GLOB heartsart_inputs ${PROJECT_SOURCE_DIR}/tools/heartsart/* ${PROJECT_SOURCE_DIR}/tools/look/*
  ${PROJECT_SOURCE_DIR}/tools/menuart/drawing.* ${PROJECT_SOURCE_DIR}/tools/menuart/wheel.*
  ${PROJECT_SOURCE_DIR}/Card/hearts/heartspictures.h)
set(heartsart_dir ${CMAKE_BINARY_DIR}/assets/heartsart)
set(heartsart_stamp ${CMAKE_BINARY_DIR}/assets/heartsart.stamp)
file(MAKE_DIRECTORY ${heartsart_dir})
dravo_cached_command(NAME heartsart OUTPUT ${heartsart_dir} STAMP ${heartsart_stamp}
  INPUTS ${heartsart_inputs} ${DRAVO_ART_ENGINE_INPUTS}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:heartsart> ${heartsart_dir}
  DEPENDS heartsart
  COMMENT "Drawing the Hearts pictures")
dravo_main_pod_add(FOLDERS ${heartsart_dir} DEPENDS ${heartsart_stamp})
