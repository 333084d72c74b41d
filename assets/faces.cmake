# Computer characters' figures, the stock faces and the face maker's pieces: the faceart tool
# draws them with Cairo. The figures, stock faces, blink cue lists and the piece catalogue go into
# the main archive; the face archive "1020000.prf" and the default faces ("FaceCreator") go into
# the program folder. A contact sheet of everything drawn is left in the build folder to look at.
include(${PROJECT_SOURCE_DIR}/cmake/DravoPod.cmake)
file(GLOB faceart_inputs ${PROJECT_SOURCE_DIR}/tools/faceart/* ${PROJECT_SOURCE_DIR}/tools/look/*
  ${PROJECT_SOURCE_DIR}/kivlib/platform/tex.* ${PROJECT_SOURCE_DIR}/kivlib/platform/prf.*
  ${PROJECT_SOURCE_DIR}/shell/characterfigures.h ${PROJECT_SOURCE_DIR}/shell/face.*)

set(face_art_dir ${CMAKE_BINARY_DIR}/assets/faces)
set(face_art_stamp ${CMAKE_BINARY_DIR}/assets/faces.stamp)
file(MAKE_DIRECTORY ${face_art_dir})
add_custom_command(OUTPUT ${face_art_stamp}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
    $<TARGET_FILE:faceart> ${face_art_dir} ${DRAVO_PROGRAM_DIR} ${CMAKE_BINARY_DIR}/faces-contact-sheet.png
  COMMAND ${CMAKE_COMMAND} -E touch ${face_art_stamp}
  DEPENDS ${faceart_inputs}
  COMMENT "Drawing the character figures and face pieces"
  VERBATIM)
dravo_main_pod_add(FOLDERS ${face_art_dir} DEPENDS ${face_art_stamp})
list(APPEND DRAVO_ASSET_OUTPUTS ${face_art_stamp})
