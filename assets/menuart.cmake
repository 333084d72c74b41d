# Pictures of the menus, dialogs and dialog controls: the menu bar, menu rows, arrows, check
# marks, the dialogs' push buttons and frames, check boxes, radio buttons, scroll arrows and
# thumbs, list backgrounds, the drop-list button, the slider and the entry fields, drawn by the
# menuart tool into sprites for the main archive.
include(${PROJECT_SOURCE_DIR}/cmake/DravoPod.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/DravoCache.cmake)
file(GLOB menuart_inputs ${PROJECT_SOURCE_DIR}/tools/menuart/* ${PROJECT_SOURCE_DIR}/tools/look/*
  ${PROJECT_SOURCE_DIR}/kivlib/platform/tex.* ${PROJECT_SOURCE_DIR}/kivlib/platform/quantize.*
  ${PROJECT_SOURCE_DIR}/kivlib/platform/texture.*)
set(menu_art_dir ${CMAKE_BINARY_DIR}/assets/menus)
set(menu_art_stamp ${CMAKE_BINARY_DIR}/assets/menus.stamp)
file(MAKE_DIRECTORY ${menu_art_dir})
dravo_cached_command(NAME menuart OUTPUT ${menu_art_dir} STAMP ${menu_art_stamp}
  INPUTS ${menuart_inputs} ${DRAVO_ART_ENGINE_INPUTS}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:menuart> ${menu_art_dir}
  COMMENT "Drawing the menus' and dialogs' pictures")
dravo_main_pod_add(FOLDERS ${menu_art_dir} DEPENDS ${menu_art_stamp})
