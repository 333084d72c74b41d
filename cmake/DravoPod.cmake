# dravo_pod(OUTPUT <archive> SOURCES <file>... [FOLDERS <folder>...] [DEPENDS <target-or-file>...])
# Writes a resource archive (ZIP layout) from files named "<number>.<ext>" with the podwriter
# tool, and adds it to DRAVO_ASSET_OUTPUTS of the calling scope (call it from an assets/*.cmake
# file so the archive is built with the dravo_assets target). FOLDERS are read whole; a rule that
# fills one names its stamp file in DEPENDS.
include_guard(GLOBAL)

function(dravo_pod)
  cmake_parse_arguments(ARG "" "OUTPUT" "SOURCES;FOLDERS;DEPENDS" ${ARGN})
  if(NOT ARG_OUTPUT OR NOT (ARG_SOURCES OR ARG_FOLDERS))
    message(FATAL_ERROR "dravo_pod needs OUTPUT and SOURCES or FOLDERS")
  endif()
  add_custom_command(OUTPUT ${ARG_OUTPUT}
    COMMAND podwriter ${ARG_OUTPUT} ${ARG_SOURCES} ${ARG_FOLDERS}
    DEPENDS podwriter ${ARG_SOURCES} ${ARG_DEPENDS}
    COMMENT "Writing ${ARG_OUTPUT}"
    VERBATIM)
  set(DRAVO_ASSET_OUTPUTS ${DRAVO_ASSET_OUTPUTS} ${ARG_OUTPUT} PARENT_SCOPE)
endfunction()

# dravo_main_pod_add([SOURCES <file>...] [FOLDERS <folder>...] [DEPENDS <target-or-file>...])
# Members of the main archive "Dravo Card Games.pod": each resource kind adds its part, and
# assets/CMakeLists.txt writes the archive once every rule has been read.
function(dravo_main_pod_add)
  cmake_parse_arguments(ARG "" "" "SOURCES;FOLDERS;DEPENDS" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY DRAVO_MAIN_POD_SOURCES ${ARG_SOURCES})
  set_property(GLOBAL APPEND PROPERTY DRAVO_MAIN_POD_FOLDERS ${ARG_FOLDERS})
  set_property(GLOBAL APPEND PROPERTY DRAVO_MAIN_POD_DEPENDS ${ARG_DEPENDS})
endfunction()
