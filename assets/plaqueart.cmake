# The seats' name plaques, their tags, the revenge and comment buttons and the sync viewer's
# list panel, drawn by the plaqueart tool into sprites for the main archive.
include(${PROJECT_SOURCE_DIR}/cmake/DravoPod.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/DravoCache.cmake)
file(GLOB plaqueart_inputs ${PROJECT_SOURCE_DIR}/tools/plaqueart/* ${PROJECT_SOURCE_DIR}/tools/look/*)
set(plaqueart_dir ${CMAKE_BINARY_DIR}/assets/plaqueart)
set(plaqueart_stamp ${CMAKE_BINARY_DIR}/assets/plaqueart.stamp)
file(MAKE_DIRECTORY ${plaqueart_dir})
dravo_cached_command(NAME plaqueart OUTPUT ${plaqueart_dir} STAMP ${plaqueart_stamp}
  INPUTS ${plaqueart_inputs} ${DRAVO_ART_ENGINE_INPUTS}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:plaqueart> ${plaqueart_dir}
  DEPENDS plaqueart
  COMMENT "Drawing the plaques and the seats' buttons")
dravo_main_pod_add(FOLDERS ${plaqueart_dir} DEPENDS ${plaqueart_stamp})
