# The Spades pictures the game names itself (its wheel picture, table panels and standings
# frame), drawn by the spadesart tool into sprites for the main archive.
include(${PROJECT_SOURCE_DIR}/cmake/DravoPod.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/DravoCache.cmake)
file(GLOB spadesart_inputs ${PROJECT_SOURCE_DIR}/tools/spadesart/* ${PROJECT_SOURCE_DIR}/tools/look/*
  ${PROJECT_SOURCE_DIR}/tools/menuart/drawing.* ${PROJECT_SOURCE_DIR}/tools/menuart/wheel.*
  ${PROJECT_SOURCE_DIR}/Card/spades/spadespictures.h)
set(spadesart_dir ${CMAKE_BINARY_DIR}/assets/spadesart)
set(spadesart_stamp ${CMAKE_BINARY_DIR}/assets/spadesart.stamp)
file(MAKE_DIRECTORY ${spadesart_dir})
dravo_cached_command(NAME spadesart OUTPUT ${spadesart_dir} STAMP ${spadesart_stamp}
  INPUTS ${spadesart_inputs} ${DRAVO_ART_ENGINE_INPUTS}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:spadesart> ${spadesart_dir}
  DEPENDS spadesart
  COMMENT "Drawing the Spades pictures")
dravo_main_pod_add(FOLDERS ${spadesart_dir} DEPENDS ${spadesart_stamp})
