# The Old Maid table's pictures: the table, the animal cards, the troll and the card back in
# four orientations, the highlight, the sparkle of a pair laid down, the tutorial switch and the
# troll change, and the wheel picture, drawn by the oldmaidart tool.
include(${PROJECT_SOURCE_DIR}/cmake/DravoPod.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/DravoCache.cmake)
file(GLOB oldmaidart_inputs ${PROJECT_SOURCE_DIR}/tools/oldmaidart/* ${PROJECT_SOURCE_DIR}/tools/look/*
  ${PROJECT_SOURCE_DIR}/tools/menuart/drawing.* ${PROJECT_SOURCE_DIR}/tools/menuart/wheel.*
  ${PROJECT_SOURCE_DIR}/Card/oldmaid/oldmaidpictures.h ${PROJECT_SOURCE_DIR}/shell/look/picturenumbers.h)
set(oldmaidart_dir ${CMAKE_BINARY_DIR}/assets/oldmaidart)
set(oldmaidart_stamp ${CMAKE_BINARY_DIR}/assets/oldmaidart.stamp)
file(MAKE_DIRECTORY ${oldmaidart_dir})
dravo_cached_command(NAME oldmaidart OUTPUT ${oldmaidart_dir} STAMP ${oldmaidart_stamp}
  INPUTS ${oldmaidart_inputs} ${DRAVO_ART_ENGINE_INPUTS}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:oldmaidart> ${oldmaidart_dir}
  DEPENDS oldmaidart
  COMMENT "Drawing the Old Maid pictures")
dravo_main_pod_add(FOLDERS ${oldmaidart_dir} DEPENDS ${oldmaidart_stamp})
