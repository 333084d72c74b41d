# Generated resources are kept in a cache outside the build folder, keyed by the tool's inputs
# and command, so a fresh build folder or a second clone takes them instead of running the tools
# again. DRAVO_RESOURCE_CACHE (or the environment's) chooses the folder; "off" turns it off.
include_guard(GLOBAL)

if(NOT DEFINED DRAVO_RESOURCE_CACHE)
  if(DEFINED ENV{DRAVO_RESOURCE_CACHE})
    set(default_cache "$ENV{DRAVO_RESOURCE_CACHE}")
  elseif(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
    set(default_cache "$ENV{XDG_CACHE_HOME}/dravo")
  elseif(DEFINED ENV{HOME})
    set(default_cache "$ENV{HOME}/.cache/dravo")
  else()
    set(default_cache off)
  endif()
  set(DRAVO_RESOURCE_CACHE "${default_cache}" CACHE STRING "Folder of the generated-resource cache, or off")
endif()

# The engine's platform files the picture tools draw and encode with: part of their keys.
file(GLOB art_engine_inputs ${PROJECT_SOURCE_DIR}/kivlib/platform/*.cpp ${PROJECT_SOURCE_DIR}/kivlib/platform/*.h)
set(DRAVO_ART_ENGINE_INPUTS "${art_engine_inputs}" CACHE INTERNAL "")

# The sanitizer options the long picture tools run with: no leak check, and none of the
# allocator's bookkeeping for reports (allocation stacks, a quarantine, filling new blocks), which
# cost a tenth of their time; the instrumented code they call is still checked.
set(DRAVO_ART_ASAN_OPTIONS "detect_leaks=0:malloc_context_size=0:quarantine_size_mb=0:max_malloc_fill_size=0" CACHE INTERNAL "")

# dravo_cached_command(NAME <name> OUTPUT <folder> STAMP <file> INPUTS <files...>
#                      COMMAND <command...> [DEPENDS <files or targets...>] [COMMENT <text>])
# Runs COMMAND, which fills OUTPUT and nothing else, through the cache; STAMP is touched after.
# INPUTS are every file whose contents decide what the command writes (the tool's sources and
# its data); the tool's binary is not part of the key, so builds with and without sanitizers
# share an entry.
function(dravo_cached_command)
  cmake_parse_arguments(ARG "" "NAME;OUTPUT;STAMP;COMMENT" "INPUTS;COMMAND;DEPENDS" ${ARGN})
  set(inputs_file ${CMAKE_BINARY_DIR}/resource-keys/${ARG_NAME}.inputs)
  list(JOIN ARG_INPUTS "\n" inputs_text)
  file(CONFIGURE OUTPUT ${inputs_file} CONTENT "${inputs_text}\n")
  add_custom_command(OUTPUT ${ARG_STAMP}
    COMMAND ${CMAKE_COMMAND} -DNAME=${ARG_NAME} -DOUTPUT=${ARG_OUTPUT} -DINPUTS=${inputs_file}
      -DCACHE=${DRAVO_RESOURCE_CACHE} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
      -P ${PROJECT_SOURCE_DIR}/cmake/DravoCachedRun.cmake -- ${ARG_COMMAND}
    COMMAND ${CMAKE_COMMAND} -E touch ${ARG_STAMP}
    DEPENDS ${ARG_INPUTS} ${ARG_DEPENDS} ${inputs_file} ${PROJECT_SOURCE_DIR}/cmake/DravoCachedRun.cmake
    COMMENT "${ARG_COMMENT}"
    VERBATIM)
endfunction()
