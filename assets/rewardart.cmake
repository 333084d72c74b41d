# Pictures of the rewards: the rewards dialog and its pages, the catalogue's items, the
# decorations with their animation cels and the space maker's panel, drawn by the rewardart tool.
include(${PROJECT_SOURCE_DIR}/cmake/DravoPod.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/DravoCache.cmake)
file(GLOB rewardart_inputs ${PROJECT_SOURCE_DIR}/tools/rewardart/* ${PROJECT_SOURCE_DIR}/tools/look/*)
set(rewardart_dir ${CMAKE_BINARY_DIR}/assets/rewardart)
set(rewardart_stamp ${CMAKE_BINARY_DIR}/assets/rewardart.stamp)
file(MAKE_DIRECTORY ${rewardart_dir})
dravo_cached_command(NAME rewardart OUTPUT ${rewardart_dir} STAMP ${rewardart_stamp}
  INPUTS ${rewardart_inputs} ${DRAVO_ART_ENGINE_INPUTS}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:rewardart> ${rewardart_dir}
  DEPENDS rewardart
  COMMENT "Drawing the reward pictures")
dravo_main_pod_add(FOLDERS ${rewardart_dir} DEPENDS ${rewardart_stamp})
