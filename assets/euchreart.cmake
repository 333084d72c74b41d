# The Euchre table's own picture, its wheel picture, drawn by the euchreart tool.
include(${PROJECT_SOURCE_DIR}/cmake/DravoPod.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/DravoCache.cmake)
file(GLOB euchreart_inputs ${PROJECT_SOURCE_DIR}/tools/euchreart/* ${PROJECT_SOURCE_DIR}/tools/look/*
  ${PROJECT_SOURCE_DIR}/tools/menuart/drawing.* ${PROJECT_SOURCE_DIR}/Card/euchre/euchrepictures.h)
set(euchreart_dir ${CMAKE_BINARY_DIR}/assets/euchreart)
set(euchreart_stamp ${CMAKE_BINARY_DIR}/assets/euchreart.stamp)
file(MAKE_DIRECTORY ${euchreart_dir})
dravo_cached_command(NAME euchreart OUTPUT ${euchreart_dir} STAMP ${euchreart_stamp}
  INPUTS ${euchreart_inputs} ${DRAVO_ART_ENGINE_INPUTS}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:euchreart> ${euchreart_dir}
  DEPENDS euchreart
  COMMENT "Drawing the Euchre pictures")
dravo_main_pod_add(FOLDERS ${euchreart_dir} DEPENDS ${euchreart_stamp})
