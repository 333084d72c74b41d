# The Crazy Eights table's pictures, drawn by the crazyart tool into sprites for the main archive.
include(${PROJECT_SOURCE_DIR}/cmake/DravoPod.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/DravoCache.cmake)
file(GLOB crazyart_inputs ${PROJECT_SOURCE_DIR}/tools/crazyart/* ${PROJECT_SOURCE_DIR}/tools/look/*
  ${PROJECT_SOURCE_DIR}/tools/cardart/svgdeck.* ${PROJECT_SOURCE_DIR}/tools/cardart/tablefelts.*
  ${PROJECT_SOURCE_DIR}/shell/look/crazyeightspictures.h)
set(crazyart_dir ${CMAKE_BINARY_DIR}/assets/crazyart)
set(crazyart_stamp ${CMAKE_BINARY_DIR}/assets/crazyart.stamp)
file(MAKE_DIRECTORY ${crazyart_dir})
dravo_cached_command(NAME crazyart OUTPUT ${crazyart_dir} STAMP ${crazyart_stamp}
  INPUTS ${crazyart_inputs} ${DRAVO_ART_ENGINE_INPUTS} ${DRAVO_KDE_CARDDECKS_DIR}/svg-nicu-white/white.svgz
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:crazyart> ${crazyart_dir}
    ${DRAVO_KDE_CARDDECKS_DIR}
  DEPENDS crazyart
  COMMENT "Drawing the Crazy Eights pictures")
dravo_main_pod_add(FOLDERS ${crazyart_dir} DEPENDS ${crazyart_stamp})
