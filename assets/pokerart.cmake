# The poker table's pictures: the dialogs, chips, pot, captions, markers and tags, and the
# wheel picture, drawn by the pokerart tool.
include(${PROJECT_SOURCE_DIR}/cmake/DravoPod.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/DravoCache.cmake)
file(GLOB pokerart_inputs ${PROJECT_SOURCE_DIR}/tools/pokerart/* ${PROJECT_SOURCE_DIR}/tools/look/*
  ${PROJECT_SOURCE_DIR}/tools/menuart/drawing.* ${PROJECT_SOURCE_DIR}/tools/menuart/wheel.*
  ${PROJECT_SOURCE_DIR}/Card/poker/pokerpictures.h ${PROJECT_SOURCE_DIR}/shell/look/soundnumbers.h)
set(pokerart_dir ${CMAKE_BINARY_DIR}/assets/pokerart)
set(pokerart_stamp ${CMAKE_BINARY_DIR}/assets/pokerart.stamp)
file(MAKE_DIRECTORY ${pokerart_dir})
dravo_cached_command(NAME pokerart OUTPUT ${pokerart_dir} STAMP ${pokerart_stamp}
  INPUTS ${pokerart_inputs} ${DRAVO_ART_ENGINE_INPUTS}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:pokerart> ${pokerart_dir}
  DEPENDS pokerart
  COMMENT "Drawing the poker pictures")
dravo_main_pod_add(FOLDERS ${pokerart_dir} DEPENDS ${pokerart_stamp})
