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
