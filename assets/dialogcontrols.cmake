# The dialog controls' pictures, drawn by the sprite encoder into the main archive: check boxes
# and radio buttons (eight cels: four states unchecked, four checked), scroll arrows (four
# state cels), thumbs, the drop-list button, the slider's ruler and thumb, list backgrounds,
# the selection bar, the name field, the face strip, the spin box's field, and the saved games'
# list and thumbnail frame.
include(${PROJECT_SOURCE_DIR}/cmake/DravoPod.cmake)
set(dialog_art_dir ${CMAKE_BINARY_DIR}/assets/dialogcontrols)
file(MAKE_DIRECTORY ${dialog_art_dir})

# picture number, drawing, number of cels
set(dialog_pictures
  3300201 checkbox 8
  3300202 radiobutton 8
  3300203 arrowup 4
  3300204 arrowdown 4
  3300205 arrowleft 4
  3300206 arrowright 4
  3300207 thumbv 1
  3300208 thumbh 1
  3300209 droplist 4
  3300211 ruler 1
  3300212 sliderthumb 1
  3300216 list6 1
  3300217 selection 1
  3300218 strip 1
  3300233 namefield 1
  3300235 list12 1
  3300236 savelist 1
  3300238 selectionwide 1
  3300244 thumbframe 1
  3300256 list4 1
  3300270 spinfield 1)

set(dialog_art_files)
list(LENGTH dialog_pictures dialog_count)
math(EXPR dialog_last "${dialog_count} - 1")
foreach(i RANGE 0 ${dialog_last} 3)
  math(EXPR name_at "${i} + 1")
  math(EXPR cels_at "${i} + 2")
  list(GET dialog_pictures ${i} number)
  list(GET dialog_pictures ${name_at} drawing)
  list(GET dialog_pictures ${cels_at} cels)
  set(inputs)
  math(EXPR last_cel "${cels} - 1")
  foreach(cel RANGE 0 ${last_cel})
    list(APPEND inputs "draw:${drawing}.${cel}")
  endforeach()
  add_custom_command(OUTPUT ${dialog_art_dir}/${number}.tex
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
      $<TARGET_FILE:texencoder> ${dialog_art_dir}/${number}.tex ${inputs}
    DEPENDS texencoder
    COMMENT "Drawing control picture ${number}"
    VERBATIM)
  list(APPEND dialog_art_files ${dialog_art_dir}/${number}.tex)
endforeach()
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/assets/dialogcontrols.stamp
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/assets/dialogcontrols.stamp
  DEPENDS ${dialog_art_files}
  VERBATIM)
dravo_main_pod_add(FOLDERS ${dialog_art_dir} DEPENDS ${CMAKE_BINARY_DIR}/assets/dialogcontrols.stamp)
