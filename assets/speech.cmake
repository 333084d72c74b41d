# The characters' speech, spoken by the speechsynth tool from the texts in assets/speech: each
# speaker's lines go to the archive its "speaker" line names ("main" is the main archive), as
# "OGG " sounds, "CDS " mouth cue lists and "CLC " line counts. The whole set comes from the
# resource cache while the tool and the texts are unchanged; within a build folder, spoken lines
# are also cached by voice and text, so only a changed line is spoken again.
include(${PROJECT_SOURCE_DIR}/cmake/DravoPod.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/DravoCache.cmake)
set(DRAVO_SPEECH_DIR ${CMAKE_BINARY_DIR}/assets/speech)
set(DRAVO_SPEECH_CACHE ${CMAKE_BINARY_DIR}/speech-cache)
file(GLOB speech_scripts CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/speech/*.txt)

set(speech_archives)
foreach(script ${speech_scripts})
  file(STRINGS ${script} speakers REGEX "^speaker ")
  foreach(speaker ${speakers})
    if(speaker MATCHES " archive ([^ ]+)")
      list(APPEND speech_archives ${CMAKE_MATCH_1})
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES speech_archives)

if(speech_scripts)
  file(GLOB speechsynth_inputs ${PROJECT_SOURCE_DIR}/tools/speechsynth/* ${PROJECT_SOURCE_DIR}/tools/soundsynth/encode.*
    ${PROJECT_SOURCE_DIR}/tools/look/* ${PROJECT_SOURCE_DIR}/kivlib/platform/bytefields.h
    ${PROJECT_SOURCE_DIR}/shell/character/characterlines.* ${PROJECT_SOURCE_DIR}/shell/character/lipsync.*)
  dravo_cached_command(NAME speech OUTPUT ${DRAVO_SPEECH_DIR} STAMP ${CMAKE_BINARY_DIR}/assets/speech.stamp
    INPUTS ${speechsynth_inputs} ${speech_scripts}
    COMMAND $<TARGET_FILE:speechsynth> build ${DRAVO_SPEECH_DIR} ${DRAVO_SPEECH_CACHE} ${speech_scripts}
    DEPENDS speechsynth
    COMMENT "Speaking the characters' lines")
  foreach(archive ${speech_archives})
    if(archive STREQUAL "main")
      dravo_main_pod_add(FOLDERS ${DRAVO_SPEECH_DIR}/main DEPENDS ${CMAKE_BINARY_DIR}/assets/speech.stamp)
    else()
      dravo_pod(OUTPUT "${DRAVO_PROGRAM_DIR}/${archive}.pod" FOLDERS ${DRAVO_SPEECH_DIR}/${archive}
        DEPENDS ${CMAKE_BINARY_DIR}/assets/speech.stamp)
    endif()
  endforeach()
endif()
