# The Canasta pictures the game names itself (its wheel picture, meld racks and views, table buttons and
# pile bases), drawn by the canastaart tool into sprites for the main archive.
include(${PROJECT_SOURCE_DIR}/cmake/DravoPod.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/DravoCache.cmake)
file(GLOB canastaart_inputs ${PROJECT_SOURCE_DIR}/tools/canastaart/* ${PROJECT_SOURCE_DIR}/tools/look/*
  ${PROJECT_SOURCE_DIR}/tools/menuart/drawing.* ${PROJECT_SOURCE_DIR}/tools/menuart/wheel.*
  ${PROJECT_SOURCE_DIR}/Card/canasta/canastapictures.h)
set(canastaart_dir ${CMAKE_BINARY_DIR}/assets/canastaart)
set(canastaart_stamp ${CMAKE_BINARY_DIR}/assets/canastaart.stamp)
file(MAKE_DIRECTORY ${canastaart_dir})
dravo_cached_command(NAME canastaart OUTPUT ${canastaart_dir} STAMP ${canastaart_stamp}
  INPUTS ${canastaart_inputs} ${DRAVO_ART_ENGINE_INPUTS}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:canastaart> ${canastaart_dir}
  DEPENDS canastaart
  COMMENT "Drawing the Canasta pictures")
dravo_main_pod_add(FOLDERS ${canastaart_dir} DEPENDS ${canastaart_stamp})
