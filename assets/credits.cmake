# The credits room's background and scrolling credits, drawn by the creditsart tool with Cairo
# and the DejaVu faces.
include(${PROJECT_SOURCE_DIR}/cmake/DravoPod.cmake)
set(DRAVO_DEJAVU_DIR /usr/share/fonts/truetype/dejavu CACHE PATH "Folder of the DejaVu TrueType faces")
set(credits_art_dir ${CMAKE_BINARY_DIR}/assets/credits)
set(credits_art_stamp ${CMAKE_BINARY_DIR}/assets/credits.stamp)
file(MAKE_DIRECTORY ${credits_art_dir})
add_custom_command(OUTPUT ${credits_art_stamp}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
    $<TARGET_FILE:creditsart> ${credits_art_dir} ${DRAVO_DEJAVU_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${credits_art_stamp}
  DEPENDS creditsart ${PROJECT_SOURCE_DIR}/tools/creditsart/main.cpp ${PROJECT_SOURCE_DIR}/tools/look/palette.h
  COMMENT "Drawing the credits"
  VERBATIM)
dravo_main_pod_add(FOLDERS ${credits_art_dir} DEPENDS ${credits_art_stamp})
