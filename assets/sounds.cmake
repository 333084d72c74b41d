# The program's sounds, synthesised by the soundsynth tool and encoded as Ogg Vorbis: the
# effects become "OGG " resources of the main archive, the music "<number>.ogg" files of the
# program folder's music folder, where the sound manager looks for them. Both come from the
# resource cache when the synthesiser's sources are unchanged.
include(${PROJECT_SOURCE_DIR}/cmake/DravoPod.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/DravoCache.cmake)
set(DRAVO_EFFECTS_DIR ${CMAKE_BINARY_DIR}/assets/effects)
set(DRAVO_MUSIC_DIR ${DRAVO_PROGRAM_DIR}/music)
file(GLOB soundsynth_inputs ${PROJECT_SOURCE_DIR}/tools/soundsynth/* ${PROJECT_SOURCE_DIR}/tools/look/*
  ${PROJECT_SOURCE_DIR}/kivlib/musicnumbers.h ${PROJECT_SOURCE_DIR}/shell/look/soundnumbers.h)

dravo_cached_command(NAME effects OUTPUT ${DRAVO_EFFECTS_DIR} STAMP ${CMAKE_BINARY_DIR}/assets/effects.stamp
  INPUTS ${soundsynth_inputs}
  COMMAND $<TARGET_FILE:soundsynth> effects ${DRAVO_EFFECTS_DIR}
  DEPENDS soundsynth
  COMMENT "Synthesising the sound effects")
dravo_main_pod_add(FOLDERS ${DRAVO_EFFECTS_DIR} DEPENDS ${CMAKE_BINARY_DIR}/assets/effects.stamp)

dravo_cached_command(NAME music OUTPUT ${DRAVO_MUSIC_DIR} STAMP ${CMAKE_BINARY_DIR}/assets/music.stamp
  INPUTS ${soundsynth_inputs}
  COMMAND $<TARGET_FILE:soundsynth> music ${DRAVO_MUSIC_DIR}
  DEPENDS soundsynth
  COMMENT "Synthesising the music")
list(APPEND DRAVO_ASSET_OUTPUTS ${CMAKE_BINARY_DIR}/assets/music.stamp)
