# The English string tables, one "<number>.txt" per table, archived as l8n-en.pod beside the
# program, where the start-up finds it before the main archive.
include(${PROJECT_SOURCE_DIR}/cmake/DravoPod.cmake)
file(GLOB DRAVO_STRING_TABLES_EN CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/strings/en/*.txt)
dravo_pod(OUTPUT ${DRAVO_PROGRAM_DIR}/l8n-en.pod SOURCES ${DRAVO_STRING_TABLES_EN})
