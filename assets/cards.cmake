# Card faces, jokers and backs: the cardart tool rasterises Debian's SVG decks (gnome-cards-data,
# kdegames-card-data-kf5) into sprites for the main archive. It runs again only when the decks,
# its own sources or the sprite encoder change, not whenever the tool is relinked.
include(${PROJECT_SOURCE_DIR}/cmake/DravoPod.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/DravoCache.cmake)
set(DRAVO_GNOME_CARDS_DIR /usr/share/aisleriot/cards CACHE PATH "SVG decks of gnome-cards-data")
set(DRAVO_KDE_CARDDECKS_DIR /usr/share/carddecks CACHE PATH "SVG decks of kdegames-card-data-kf5")
file(GLOB card_decks ${DRAVO_GNOME_CARDS_DIR}/*.svgz ${DRAVO_KDE_CARDDECKS_DIR}/*/*.svgz)
if(NOT card_decks)
  message(FATAL_ERROR "No SVG card decks found: install gnome-cards-data and kdegames-card-data-kf5")
endif()
file(GLOB cardart_inputs ${PROJECT_SOURCE_DIR}/tools/cardart/* ${PROJECT_SOURCE_DIR}/tools/look/*
  ${PROJECT_SOURCE_DIR}/kivlib/platform/tex.* ${PROJECT_SOURCE_DIR}/kivlib/platform/quantize.*
  ${PROJECT_SOURCE_DIR}/kivlib/platform/texture.* ${PROJECT_SOURCE_DIR}/shell/card/cardpictures.*)

set(card_art_dir ${CMAKE_BINARY_DIR}/assets/cards)
set(card_art_stamp ${CMAKE_BINARY_DIR}/assets/cards.stamp)
# The folder is a member list of the archive, so it exists before the first build.
file(MAKE_DIRECTORY ${card_art_dir})
# The tool is named through TARGET_FILE, which orders the build without making every relink a
# reason to run it again.
dravo_cached_command(NAME cardart OUTPUT ${card_art_dir} STAMP ${card_art_stamp}
  INPUTS ${cardart_inputs} ${card_decks} ${DRAVO_ART_ENGINE_INPUTS}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=${DRAVO_ART_ASAN_OPTIONS}
    $<TARGET_FILE:cardart> ${card_art_dir} ${DRAVO_GNOME_CARDS_DIR} ${DRAVO_KDE_CARDDECKS_DIR}
  COMMENT "Rasterising the card art")
dravo_main_pod_add(FOLDERS ${card_art_dir} DEPENDS ${card_art_stamp})
