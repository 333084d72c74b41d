# The Tarot pictures (the deck, its back, the table's panels and tags, the wheel's), drawn by the
# tarotart tool (pips and faces from Debian's standard SVG deck) into sprites for the main archive.
include(${PROJECT_SOURCE_DIR}/cmake/DravoPod.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/DravoCache.cmake)
set(DRAVO_KDE_CARDDECKS_DIR /usr/share/carddecks CACHE PATH "SVG decks of kdegames-card-data-kf5")
file(GLOB tarotart_inputs ${PROJECT_SOURCE_DIR}/tools/tarotart/* ${PROJECT_SOURCE_DIR}/tools/look/*
  ${PROJECT_SOURCE_DIR}/tools/menuart/drawing.* ${PROJECT_SOURCE_DIR}/tools/menuart/wheel.*
  ${PROJECT_SOURCE_DIR}/tools/cardart/svgdeck.* ${PROJECT_SOURCE_DIR}/Card/tarot/tarotpictures.h
  ${DRAVO_KDE_CARDDECKS_DIR}/svg-standard/standard.svgz)
set(tarotart_dir ${CMAKE_BINARY_DIR}/assets/tarotart)
set(tarotart_stamp ${CMAKE_BINARY_DIR}/assets/tarotart.stamp)
file(MAKE_DIRECTORY ${tarotart_dir})
dravo_cached_command(NAME tarotart OUTPUT ${tarotart_dir} STAMP ${tarotart_stamp}
  INPUTS ${tarotart_inputs} ${DRAVO_ART_ENGINE_INPUTS}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
    $<TARGET_FILE:tarotart> ${tarotart_dir} ${DRAVO_KDE_CARDDECKS_DIR}
  DEPENDS tarotart
  COMMENT "Drawing the Tarot pictures")
dravo_main_pod_add(FOLDERS ${tarotart_dir} DEPENDS ${tarotart_stamp})
