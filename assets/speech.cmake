# The characters' speech, spoken by the speechsynth tool from the texts in assets/speech: each
# speaker's lines go to the archive its "speaker" line names ("main" is the main archive), as
# "OGG " sounds, "CDS " mouth cue lists and "CLC " line counts. Spoken lines are cached by
# voice and text, so only a changed line is spoken again.
include(${PROJECT_SOURCE_DIR}/cmake/DravoPod.cmake)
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
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/assets/speech.stamp
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${DRAVO_SPEECH_DIR}
    COMMAND speechsynth build ${DRAVO_SPEECH_DIR} ${DRAVO_SPEECH_CACHE} ${speech_scripts}
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/assets/speech.stamp
    DEPENDS speechsynth ${speech_scripts}
    COMMENT "Speaking the characters' lines"
    VERBATIM)
  foreach(archive ${speech_archives})
    if(archive STREQUAL "main")
      dravo_main_pod_add(FOLDERS ${DRAVO_SPEECH_DIR}/main DEPENDS ${CMAKE_BINARY_DIR}/assets/speech.stamp)
    else()
      dravo_pod(OUTPUT "${DRAVO_PROGRAM_DIR}/${archive}.pod" FOLDERS ${DRAVO_SPEECH_DIR}/${archive}
        DEPENDS ${CMAKE_BINARY_DIR}/assets/speech.stamp)
    endif()
  endforeach()
endif()
