# Shared target settings.
function(dravo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wno-unused-parameter -Wno-missing-field-initializers)
  if(DRAVO_WERROR)
    # GCC 12 reports std::string copies under the sanitizers as overlapping (-Wrestrict) falsely.
    target_compile_options(${target} PRIVATE -Werror -Wno-error=restrict)
  endif()
endfunction()

# In the sanitizer build, leaves the target's own files uninstrumented: the tests, benchmarks
# and build-time tools call into the instrumented libraries, whose code is what the sanitizers
# check, and compile two to three times faster without instrumentation of their own.
function(dravo_uninstrumented target)
  if(DRAVO_SANITIZE)
    target_compile_options(${target} PRIVATE -fno-sanitize=all)
  endif()
endfunction()

# dravo_include_root(<target> <prefix>=<source>...)
# Gives the target one include folder of its own in the build tree, holding only links named
# by the layer's include prefixes: "kivlib=<dir>" links the folder, "Card/=<dir>" makes a
# folder "Card" with a link to each header directly in <dir> (its subfolders, the games, stay
# out). A target sees its own root and those of the layers it links, so an include of a higher
# layer's header fails to build.
function(dravo_include_root target)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${root})
  foreach(entry ${ARGN})
    string(FIND ${entry} "=" at)
    string(SUBSTRING ${entry} 0 ${at} prefix)
    math(EXPR at "${at} + 1")
    string(SUBSTRING ${entry} ${at} -1 source)
    if(prefix MATCHES "/$")
      file(MAKE_DIRECTORY ${root}/${prefix})
      file(GLOB headers CONFIGURE_DEPENDS ${source}/*.h)
      foreach(header ${headers})
        get_filename_component(file ${header} NAME)
        file(CREATE_LINK ${header} ${root}/${prefix}${file} SYMBOLIC)
      endforeach()
    else()
      get_filename_component(parent ${root}/${prefix} DIRECTORY)
      file(MAKE_DIRECTORY ${parent})
      file(CREATE_LINK ${source} ${root}/${prefix} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# A static library made of every .cpp in the given folders (not recursive), with its own
# include root (see dravo_include_root) and the libraries of the layers below it.
function(dravo_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;LIBS;INCLUDE" ${ARGN})
  set(srcs)
  foreach(dir ${ARG_DIRS})
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND srcs ${found})
  endforeach()
  if(NOT srcs)
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${stub} "")
    set(srcs ${stub})
  endif()
  add_library(${name} STATIC ${srcs})
  if(ARG_INCLUDE)
    dravo_include_root(${name} ${ARG_INCLUDE})
  endif()
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  dravo_warnings(${name})
endfunction()

# dravo_unity(<target> <batch>)
# With DRAVO_UNITY, compiles the target's .cpp files in groups of <batch> (in the order of their
# paths), each group as one file in the build folder that includes them. The includes are
# relative to that file, so that a second clone of the same commit finds every group in the
# compiler cache. A file's own names must not clash with those of the other files of its group:
# a test file keeps them in a namespace of its own.
function(dravo_unity target batch)
  if(NOT DRAVO_UNITY)
    return()
  endif()
  get_target_property(srcs ${target} SOURCES)
  list(FILTER srcs INCLUDE REGEX "\\.cpp$")
  list(SORT srcs)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/unity)
  set(groups)
  set(content "")
  set(count 0)
  list(LENGTH srcs left)
  foreach(src ${srcs})
    file(RELATIVE_PATH rel ${dir} ${src})
    string(APPEND content "#include \"${rel}\"\n")
    math(EXPR count "${count} + 1")
    math(EXPR left "${left} - 1")
    if(count EQUAL batch OR left EQUAL 0)
      list(LENGTH groups n)
      set(group ${dir}/${target}_${n}.cpp)
      # Written only when it changes, so that an unchanged group is not compiled again.
      file(CONFIGURE OUTPUT ${group} CONTENT "${content}")
      list(APPEND groups ${group})
      set(content "")
      set(count 0)
    endif()
  endforeach()
  set_source_files_properties(${srcs} PROPERTIES HEADER_FILE_ONLY ON)
  target_sources(${target} PRIVATE ${groups})
endfunction()

# dravo_unity_library(<target>)
# A library built in unity groups of 8 (dravo_unity). Its files share their group's scope: their
# file-local names must differ from one another's (a unique name or a namespace of the file's
# own), and the configure step refuses a macro that a file defines and does not undefine.
function(dravo_unity_library target)
  get_target_property(srcs ${target} SOURCES)
  list(FILTER srcs INCLUDE REGEX "\\.cpp$")
  foreach(src ${srcs})
    file(STRINGS ${src} defines REGEX "^[ \t]*#[ \t]*define[ \t]+[A-Za-z_0-9]+")
    foreach(line ${defines})
      if(NOT line MATCHES "^[ \t]*#[ \t]*define[ \t]+([A-Za-z_0-9]+)")
        continue()
      endif()
      set(macro ${CMAKE_MATCH_1})
      file(STRINGS ${src} undefs REGEX "^[ \t]*#[ \t]*undef[ \t]+${macro}[ \t]*$")
      if(NOT undefs)
        file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${src})
        message(SEND_ERROR "${rel}: macro ${macro} is not undefined at the end of the file (unity build)")
      endif()
    endforeach()
  endforeach()
  dravo_unity(${target} 8)
endfunction()
