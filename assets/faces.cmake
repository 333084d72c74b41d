# Computer characters' figures, the stock faces and the face maker's pieces: the faceart tool
# draws them with Cairo. The figures, stock faces, blink cue lists and the piece catalogue go into
# the main archive; the face archive "1020000.prf" and the default faces ("FaceCreator") go into
# the program folder. A contact sheet of everything drawn is left in the build folder to look at.
# All of it comes from the resource cache when the tool's inputs are unchanged.
include(${PROJECT_SOURCE_DIR}/cmake/DravoPod.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/DravoCache.cmake)
file(GLOB faceart_inputs ${PROJECT_SOURCE_DIR}/tools/faceart/* ${PROJECT_SOURCE_DIR}/tools/look/*
  ${PROJECT_SOURCE_DIR}/shell/characterfigures.* ${PROJECT_SOURCE_DIR}/shell/face.*
  ${PROJECT_SOURCE_DIR}/shell/facemakerresource.* ${PROJECT_SOURCE_DIR}/shell/shell.h)

# The tool fills one folder: the main archive's part, the program folder's part and the sheet.
set(faceart_out ${CMAKE_BINARY_DIR}/assets/faceart)
set(face_art_dir ${faceart_out}/main)
set(face_art_drawn ${CMAKE_BINARY_DIR}/assets/faceart.stamp)
set(face_art_stamp ${CMAKE_BINARY_DIR}/assets/faces.stamp)
dravo_cached_command(NAME faceart OUTPUT ${faceart_out} STAMP ${face_art_drawn}
  INPUTS ${faceart_inputs} ${DRAVO_ART_ENGINE_INPUTS}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=${DRAVO_ART_ASAN_OPTIONS}
    $<TARGET_FILE:faceart> ${face_art_dir} ${faceart_out}/program ${faceart_out}/faces-contact-sheet.png
  DEPENDS faceart
  COMMENT "Drawing the character figures and face pieces")
add_custom_command(OUTPUT ${face_art_stamp}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${faceart_out}/program ${DRAVO_PROGRAM_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy ${faceart_out}/faces-contact-sheet.png ${CMAKE_BINARY_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${face_art_stamp}
  DEPENDS ${face_art_drawn}
  COMMENT "Copying the face archive and the default faces to the program folder"
  VERBATIM)
dravo_main_pod_add(FOLDERS ${face_art_dir} DEPENDS ${face_art_stamp})
list(APPEND DRAVO_ASSET_OUTPUTS ${face_art_stamp})
