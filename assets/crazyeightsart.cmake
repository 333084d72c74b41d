# The Crazy Eights pictures (the table's and the wheel's), drawn by the crazyeightsart tool into
# sprites for the main archive.
include(${PROJECT_SOURCE_DIR}/cmake/DravoPod.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/DravoCache.cmake)
file(GLOB crazyeightsart_inputs ${PROJECT_SOURCE_DIR}/tools/crazyeightsart/* ${PROJECT_SOURCE_DIR}/tools/look/*
  ${PROJECT_SOURCE_DIR}/tools/menuart/drawing.* ${PROJECT_SOURCE_DIR}/tools/menuart/wheel.*
  ${PROJECT_SOURCE_DIR}/tools/cardart/svgdeck.* ${PROJECT_SOURCE_DIR}/tools/cardart/tablefelts.*
  ${PROJECT_SOURCE_DIR}/Card/crazyeights/crazyeightspictures.h)
set(crazyeightsart_dir ${CMAKE_BINARY_DIR}/assets/crazyeightsart)
set(crazyeightsart_stamp ${CMAKE_BINARY_DIR}/assets/crazyeightsart.stamp)
file(MAKE_DIRECTORY ${crazyeightsart_dir})
dravo_cached_command(NAME crazyeightsart OUTPUT ${crazyeightsart_dir} STAMP ${crazyeightsart_stamp}
  INPUTS ${crazyeightsart_inputs} ${DRAVO_ART_ENGINE_INPUTS} ${DRAVO_KDE_CARDDECKS_DIR}/svg-nicu-white/white.svgz
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:crazyeightsart> ${crazyeightsart_dir}
    ${DRAVO_KDE_CARDDECKS_DIR}
  DEPENDS crazyeightsart
  COMMENT "Drawing the Crazy Eights pictures")
dravo_main_pod_add(FOLDERS ${crazyeightsart_dir} DEPENDS ${crazyeightsart_stamp})
