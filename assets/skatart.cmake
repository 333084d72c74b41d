# The Skat pictures (the table's panels, marks, icons, tags and buttons, the wheel's), drawn by
# the skatart tool into sprites for the main archive.
include(${PROJECT_SOURCE_DIR}/cmake/DravoPod.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/DravoCache.cmake)
file(GLOB skatart_inputs ${PROJECT_SOURCE_DIR}/tools/skatart/* ${PROJECT_SOURCE_DIR}/tools/look/*
  ${PROJECT_SOURCE_DIR}/tools/menuart/drawing.* ${PROJECT_SOURCE_DIR}/tools/menuart/wheel.*
  ${PROJECT_SOURCE_DIR}/Card/skat/skatpictures.h)
set(skatart_dir ${CMAKE_BINARY_DIR}/assets/skatart)
set(skatart_stamp ${CMAKE_BINARY_DIR}/assets/skatart.stamp)
file(MAKE_DIRECTORY ${skatart_dir})
dravo_cached_command(NAME skatart OUTPUT ${skatart_dir} STAMP ${skatart_stamp}
  INPUTS ${skatart_inputs} ${DRAVO_ART_ENGINE_INPUTS}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
    $<TARGET_FILE:skatart> ${skatart_dir}
  DEPENDS skatart
  COMMENT "Drawing the Skat pictures")
dravo_main_pod_add(FOLDERS ${skatart_dir} DEPENDS ${skatart_stamp})
