# Pictures of the engine's controls: the menu bar, menu rows, arrows, check marks, push buttons
# and dialog frames, drawn by the controlart tool into sprites for the main archive.
include(${PROJECT_SOURCE_DIR}/cmake/DravoPod.cmake)
file(GLOB controlart_inputs ${PROJECT_SOURCE_DIR}/tools/controlart/* ${PROJECT_SOURCE_DIR}/tools/look/*
  ${PROJECT_SOURCE_DIR}/kivlib/platform/tex.* ${PROJECT_SOURCE_DIR}/kivlib/platform/quantize.*
  ${PROJECT_SOURCE_DIR}/kivlib/platform/texture.*)
set(control_art_dir ${CMAKE_BINARY_DIR}/assets/controls)
set(control_art_stamp ${CMAKE_BINARY_DIR}/assets/controls.stamp)
file(MAKE_DIRECTORY ${control_art_dir})
add_custom_command(OUTPUT ${control_art_stamp}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:controlart> ${control_art_dir}
  COMMAND ${CMAKE_COMMAND} -E touch ${control_art_stamp}
  DEPENDS ${controlart_inputs}
  COMMENT "Drawing the controls' pictures"
  VERBATIM)
dravo_main_pod_add(FOLDERS ${control_art_dir} DEPENDS ${control_art_stamp})
