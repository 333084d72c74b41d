# The program's sounds, synthesised by the soundsynth tool and encoded as Ogg Vorbis: the
# effects become "OGG " resources of the main archive, the music "<number>.ogg" files of the
# program folder's music folder, where the sound manager looks for them.
include(${PROJECT_SOURCE_DIR}/cmake/DravoPod.cmake)
set(DRAVO_EFFECTS_DIR ${CMAKE_BINARY_DIR}/assets/effects)
set(DRAVO_MUSIC_DIR ${DRAVO_PROGRAM_DIR}/music)

add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/assets/effects.stamp
  COMMAND soundsynth effects ${DRAVO_EFFECTS_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/assets/effects.stamp
  DEPENDS soundsynth
  COMMENT "Synthesising the sound effects"
  VERBATIM)
dravo_main_pod_add(FOLDERS ${DRAVO_EFFECTS_DIR} DEPENDS ${CMAKE_BINARY_DIR}/assets/effects.stamp)

add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/assets/music.stamp
  COMMAND soundsynth music ${DRAVO_MUSIC_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/assets/music.stamp
  DEPENDS soundsynth
  COMMENT "Synthesising the music"
  VERBATIM)
list(APPEND DRAVO_ASSET_OUTPUTS ${CMAKE_BINARY_DIR}/assets/music.stamp)
