# The Go Fish pictures (the table's and the wheel's), drawn by the gofishart tool (the card faces from Debian's
# standard SVG deck) into sprites for the main archive.
include(${PROJECT_SOURCE_DIR}/cmake/DravoPod.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/DravoCache.cmake)
set(DRAVO_KDE_CARDDECKS_DIR /usr/share/carddecks CACHE PATH "SVG decks of kdegames-card-data-kf5")
file(GLOB gofishart_inputs ${PROJECT_SOURCE_DIR}/tools/gofishart/* ${PROJECT_SOURCE_DIR}/tools/look/*
  ${PROJECT_SOURCE_DIR}/tools/menuart/drawing.* ${PROJECT_SOURCE_DIR}/tools/menuart/wheel.*
  ${PROJECT_SOURCE_DIR}/shell/look/picturenumbers.h
  ${PROJECT_SOURCE_DIR}/tools/cardart/svgdeck.* ${PROJECT_SOURCE_DIR}/Card/gofish/gofishpictures.h
  ${DRAVO_KDE_CARDDECKS_DIR}/svg-standard/standard.svgz)
set(gofishart_dir ${CMAKE_BINARY_DIR}/assets/gofishart)
set(gofishart_stamp ${CMAKE_BINARY_DIR}/assets/gofishart.stamp)
file(MAKE_DIRECTORY ${gofishart_dir})
dravo_cached_command(NAME gofishart OUTPUT ${gofishart_dir} STAMP ${gofishart_stamp}
  INPUTS ${gofishart_inputs} ${DRAVO_ART_ENGINE_INPUTS}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
    $<TARGET_FILE:gofishart> ${gofishart_dir} ${DRAVO_KDE_CARDDECKS_DIR}
  DEPENDS gofishart
  COMMENT "Drawing the Go Fish pictures")
dravo_main_pod_add(FOLDERS ${gofishart_dir} DEPENDS ${gofishart_stamp})
