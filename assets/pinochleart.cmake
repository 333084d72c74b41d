# The pictures Pinochle names itself (its wheel picture and the marker of a picked card), drawn
# by the pinochleart tool into sprites for the main archive.
include(${PROJECT_SOURCE_DIR}/cmake/DravoPod.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/DravoCache.cmake)
file(GLOB pinochleart_inputs ${PROJECT_SOURCE_DIR}/tools/pinochleart/* ${PROJECT_SOURCE_DIR}/tools/look/*
  ${PROJECT_SOURCE_DIR}/tools/menuart/drawing.* ${PROJECT_SOURCE_DIR}/tools/menuart/wheel.*
  ${PROJECT_SOURCE_DIR}/Card/pinochle/pinochlepictures.h)
set(pinochleart_dir ${CMAKE_BINARY_DIR}/assets/pinochleart)
set(pinochleart_stamp ${CMAKE_BINARY_DIR}/assets/pinochleart.stamp)
file(MAKE_DIRECTORY ${pinochleart_dir})
dravo_cached_command(NAME pinochleart OUTPUT ${pinochleart_dir} STAMP ${pinochleart_stamp}
  INPUTS ${pinochleart_inputs} ${DRAVO_ART_ENGINE_INPUTS}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:pinochleart> ${pinochleart_dir}
  DEPENDS pinochleart
  COMMENT "Drawing the Pinochle pictures")
dravo_main_pod_add(FOLDERS ${pinochleart_dir} DEPENDS ${pinochleart_stamp})
