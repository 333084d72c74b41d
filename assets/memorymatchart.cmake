# The Memory Match pictures: the four picture sets, the card backs, the triplet marker, the peek
# and blackout pictures, the starter banner, the standings and variation dialogs, the developer
# window and the wheel picture, drawn by the memorymatchart tool.
include(${PROJECT_SOURCE_DIR}/cmake/DravoPod.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/DravoCache.cmake)
file(GLOB memorymatchart_inputs ${PROJECT_SOURCE_DIR}/tools/memorymatchart/* ${PROJECT_SOURCE_DIR}/tools/look/*
  ${PROJECT_SOURCE_DIR}/tools/menuart/drawing.* ${PROJECT_SOURCE_DIR}/tools/menuart/wheel.*
  ${PROJECT_SOURCE_DIR}/Card/memorymatch/memorymatchpictures.h ${PROJECT_SOURCE_DIR}/shell/look/picturenumbers.h)
set(memorymatchart_dir ${CMAKE_BINARY_DIR}/assets/memorymatchart)
set(memorymatchart_stamp ${CMAKE_BINARY_DIR}/assets/memorymatchart.stamp)
file(MAKE_DIRECTORY ${memorymatchart_dir})
dravo_cached_command(NAME memorymatchart OUTPUT ${memorymatchart_dir} STAMP ${memorymatchart_stamp}
  INPUTS ${memorymatchart_inputs} ${DRAVO_ART_ENGINE_INPUTS}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:memorymatchart> ${memorymatchart_dir}
  DEPENDS memorymatchart
  COMMENT "Drawing the Memory Match pictures")
dravo_main_pod_add(FOLDERS ${memorymatchart_dir} DEPENDS ${memorymatchart_stamp})
