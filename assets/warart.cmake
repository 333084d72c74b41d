# The War table's pictures: the battlefield table, the units with their aims and firing, their
# wrecks and marks, the explosions and the helicopter, and the wheel picture, drawn by the
# warart tool.
include(${PROJECT_SOURCE_DIR}/cmake/DravoPod.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/DravoCache.cmake)
file(GLOB warart_inputs ${PROJECT_SOURCE_DIR}/tools/warart/* ${PROJECT_SOURCE_DIR}/tools/look/*
  ${PROJECT_SOURCE_DIR}/tools/menuart/drawing.* ${PROJECT_SOURCE_DIR}/tools/menuart/wheel.*
  ${PROJECT_SOURCE_DIR}/Card/war/warpictures.h ${PROJECT_SOURCE_DIR}/shell/look/soundnumbers.h)
set(warart_dir ${CMAKE_BINARY_DIR}/assets/warart)
set(warart_stamp ${CMAKE_BINARY_DIR}/assets/warart.stamp)
file(MAKE_DIRECTORY ${warart_dir})
dravo_cached_command(NAME warart OUTPUT ${warart_dir} STAMP ${warart_stamp}
  INPUTS ${warart_inputs} ${DRAVO_ART_ENGINE_INPUTS}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:warart> ${warart_dir}
  DEPENDS warart
  COMMENT "Drawing the War pictures")
dravo_main_pod_add(FOLDERS ${warart_dir} DEPENDS ${warart_stamp})
