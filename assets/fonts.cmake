# The fonts of the engine font table, baked from the DejaVu faces (Debian fonts-dejavu-core and
# fonts-dejavu-extra) into the main archive: sprite fonts, bitmap-sheet fonts and the TrueType
# faces themselves.
include(${PROJECT_SOURCE_DIR}/cmake/DravoPod.cmake)
set(DRAVO_DEJAVU_DIR /usr/share/fonts/truetype/dejavu CACHE PATH "Folder of the DejaVu TrueType faces")
set(font_dir ${CMAKE_BINARY_DIR}/assets/fonts)
set(font_stamp ${CMAKE_BINARY_DIR}/assets/fonts.stamp)
# The folder is a member list of the archive, so it exists before the first build.
file(MAKE_DIRECTORY ${font_dir})
add_custom_command(OUTPUT ${font_stamp}
  COMMAND fontbaker ${font_dir} ${DRAVO_DEJAVU_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${font_stamp}
  DEPENDS fontbaker
  COMMENT "Baking the fonts"
  VERBATIM)
dravo_main_pod_add(FOLDERS ${font_dir} DEPENDS ${font_stamp})
