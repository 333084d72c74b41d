# The Gin pictures the game names itself (its wheel picture, table buttons, score panel and
# standings sheet), drawn by the ginart tool into sprites for the main archive.
include(${PROJECT_SOURCE_DIR}/cmake/DravoPod.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/DravoCache.cmake)
file(GLOB ginart_inputs ${PROJECT_SOURCE_DIR}/tools/ginart/* ${PROJECT_SOURCE_DIR}/tools/look/*
  ${PROJECT_SOURCE_DIR}/tools/menuart/drawing.* ${PROJECT_SOURCE_DIR}/tools/menuart/wheel.*
  ${PROJECT_SOURCE_DIR}/Card/gin/ginpictures.h)
set(ginart_dir ${CMAKE_BINARY_DIR}/assets/ginart)
set(ginart_stamp ${CMAKE_BINARY_DIR}/assets/ginart.stamp)
file(MAKE_DIRECTORY ${ginart_dir})
dravo_cached_command(NAME ginart OUTPUT ${ginart_dir} STAMP ${ginart_stamp}
  INPUTS ${ginart_inputs} ${DRAVO_ART_ENGINE_INPUTS}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:ginart> ${ginart_dir}
  DEPENDS ginart
  COMMENT "Drawing the Gin pictures")
dravo_main_pod_add(FOLDERS ${ginart_dir} DEPENDS ${ginart_stamp})
