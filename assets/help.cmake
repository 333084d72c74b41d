# The help file the rooms open with the desktop's browser, beside the program.
set(help_file ${DRAVO_PROGRAM_DIR}/DravoCards.html)
add_custom_command(OUTPUT ${help_file}
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/assets/help/DravoCards.html ${help_file}
  DEPENDS ${PROJECT_SOURCE_DIR}/assets/help/DravoCards.html
  COMMENT "Copying the help file"
  VERBATIM)
list(APPEND DRAVO_ASSET_OUTPUTS ${help_file})
