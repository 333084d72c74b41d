# dravo_pod(OUTPUT <archive> SOURCES <file>... [DEPENDS <target-or-file>...])
# Writes a resource archive (ZIP layout) from files named "<number>.<ext>" with the podwriter
# tool, and adds it to DRAVO_ASSET_OUTPUTS of the calling scope (call it from an assets/*.cmake
# file so the archive is built with the dravo_assets target).
include_guard(GLOBAL)

function(dravo_pod)
  cmake_parse_arguments(ARG "" "OUTPUT" "SOURCES;DEPENDS" ${ARGN})
  if(NOT ARG_OUTPUT OR NOT ARG_SOURCES)
    message(FATAL_ERROR "dravo_pod needs OUTPUT and SOURCES")
  endif()
  add_custom_command(OUTPUT ${ARG_OUTPUT}
    COMMAND podwriter ${ARG_OUTPUT} ${ARG_SOURCES}
    DEPENDS podwriter ${ARG_SOURCES} ${ARG_DEPENDS}
    COMMENT "Writing ${ARG_OUTPUT}"
    VERBATIM)
  set(DRAVO_ASSET_OUTPUTS ${DRAVO_ASSET_OUTPUTS} ${ARG_OUTPUT} PARENT_SCOPE)
endfunction()

# dravo_main_pod_add(SOURCES <file-or-folder>... [DEPENDS <target-or-file>...])
# Adds members to the main archive, "Dravo Card Games.pod", which assets/CMakeLists.txt writes
# once every assets/*.cmake file has added its part.
function(dravo_main_pod_add)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY DRAVO_MAIN_POD_SOURCES ${ARG_SOURCES})
  set_property(GLOBAL APPEND PROPERTY DRAVO_MAIN_POD_DEPENDS ${ARG_DEPENDS})
endfunction()
