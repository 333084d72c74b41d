# The Bridge pictures (the dialogs', the compass tags and the wheel's), drawn by the bridgeart
# tool into sprites for the main archive.
include(${PROJECT_SOURCE_DIR}/cmake/DravoPod.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/DravoCache.cmake)
file(GLOB bridgeart_inputs ${PROJECT_SOURCE_DIR}/tools/bridgeart/* ${PROJECT_SOURCE_DIR}/tools/look/*
  ${PROJECT_SOURCE_DIR}/tools/menuart/drawing.* ${PROJECT_SOURCE_DIR}/tools/menuart/wheel.*
  ${PROJECT_SOURCE_DIR}/Card/bridge/bridgepictures.h)
set(bridgeart_dir ${CMAKE_BINARY_DIR}/assets/bridgeart)
set(bridgeart_stamp ${CMAKE_BINARY_DIR}/assets/bridgeart.stamp)
file(MAKE_DIRECTORY ${bridgeart_dir})
dravo_cached_command(NAME bridgeart OUTPUT ${bridgeart_dir} STAMP ${bridgeart_stamp}
  INPUTS ${bridgeart_inputs} ${DRAVO_ART_ENGINE_INPUTS}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:bridgeart> ${bridgeart_dir}
  DEPENDS bridgeart
  COMMENT "Drawing the Bridge pictures")
dravo_main_pod_add(FOLDERS ${bridgeart_dir} DEPENDS ${bridgeart_stamp})
