# Pictures of the tutorial layer (lesson table, topic bar, control buttons and their flashes,
# pointers) and of the win celebrations' scenes, drawn by the tutorialart and winart tools into
# sprites for the main archive.
include(${PROJECT_SOURCE_DIR}/cmake/DravoPod.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/DravoCache.cmake)
foreach(tool tutorialart winart)
  file(GLOB ${tool}_inputs ${PROJECT_SOURCE_DIR}/tools/${tool}/* ${PROJECT_SOURCE_DIR}/tools/look/*)
  set(${tool}_dir ${CMAKE_BINARY_DIR}/assets/${tool})
  set(${tool}_stamp ${CMAKE_BINARY_DIR}/assets/${tool}.stamp)
  file(MAKE_DIRECTORY ${${tool}_dir})
  dravo_cached_command(NAME ${tool} OUTPUT ${${tool}_dir} STAMP ${${tool}_stamp}
    INPUTS ${${tool}_inputs} ${DRAVO_ART_ENGINE_INPUTS}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:${tool}> ${${tool}_dir}
    DEPENDS ${tool}
    COMMENT "Drawing the ${tool} pictures")
  dravo_main_pod_add(FOLDERS ${${tool}_dir} DEPENDS ${${tool}_stamp})
endforeach()
