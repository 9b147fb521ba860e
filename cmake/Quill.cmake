# House build rules: every target of ours compiles with warnings as errors and,
# in the sanitizer build, with ASan and UBSan.

# -Wrestrict: g++ 12 reports false positives on std::string concatenation at -O2 and above
# (clang has no such warning, and refuses to be told about one it does not know).
set(QUILL_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
set(QUILL_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
# The fuzz build (QUILL_FUZZ): every library carries libFuzzer's coverage hooks beside the
# sanitizers; only the fuzz targets link libFuzzer's main (quill_fuzz_target).
set(QUILL_FUZZ_LIBRARY_FLAGS -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
set(QUILL_FUZZ_TARGET_FLAGS -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)

function(quill_apply_flags target)
  target_compile_options(${target} PRIVATE ${QUILL_WARNINGS})
  if(QUILL_FUZZ)
    target_compile_options(${target} PRIVATE ${QUILL_FUZZ_LIBRARY_FLAGS})
    target_link_options(${target} PRIVATE ${QUILL_FUZZ_LIBRARY_FLAGS})
  elseif(QUILL_SANITIZE)
    target_compile_options(${target} PRIVATE ${QUILL_SANITIZER_FLAGS})
    target_link_options(${target} PRIVATE ${QUILL_SANITIZER_FLAGS})
  endif()
endfunction()

# A sanitizer test binary takes about 2.5 GB to link and every test links the whole client: on a
# machine whose cores outnumber its memory in 4 GB shares, unbounded parallel links run it out of
# memory. Ninja runs at most one link per such share at a time.
cmake_host_system_information(RESULT QUILL_MEMORY_MB QUERY TOTAL_PHYSICAL_MEMORY)
math(EXPR QUILL_LINK_JOBS "${QUILL_MEMORY_MB} / 4096")
if(QUILL_LINK_JOBS LESS 1)
  set(QUILL_LINK_JOBS 1)
endif()
set_property(GLOBAL APPEND PROPERTY JOB_POOLS quill_link=${QUILL_LINK_JOBS})
set(CMAKE_JOB_POOL_LINK quill_link)

# Where our includes are resolved from ("platform/engine/world.h"); the layering check reads the same.
set(QUILL_INCLUDE_ROOTS ${PROJECT_SOURCE_DIR})

# quill_library(name SOURCES a.cpp ... DEPS lib ...)
function(quill_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${QUILL_INCLUDE_ROOTS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  quill_apply_flags(${name})
  set_property(GLOBAL APPEND PROPERTY QUILL_LIBRARIES ${name})
endfunction()

# quill_header_library(name DEPS lib ...)
# A library of headers only (interfaces and abstract bases), linked like any other.
function(quill_header_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_library(${name} INTERFACE)
  target_include_directories(${name} INTERFACE ${QUILL_INCLUDE_ROOTS})
  target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY QUILL_LIBRARIES ${name})
endfunction()

# quill_executable(name SOURCES a.cpp ... DEPS lib ...)
function(quill_executable name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  quill_apply_flags(${name})
endfunction()

# quill_test(name SOURCES a.cpp ... DEPS lib ... [FIXTURES fixture ...] [LABELS label ...])
# One GoogleTest binary registered with CTest; FIXTURES names the CTest fixtures it needs
# (for example the stand-in server).
function(quill_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;FIXTURES;LABELS" ${ARGN})
  quill_executable(${name} SOURCES ${ARG_SOURCES} DEPS ${ARG_DEPS} GTest::gtest_main GTest::gmock)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  if(ARG_FIXTURES)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED "${ARG_FIXTURES}")
  endif()
  if(ARG_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
  endif()
endfunction()

# quill_bench(name SOURCES a.cpp ... DEPS lib ...)
function(quill_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  quill_executable(${name} SOURCES ${ARG_SOURCES} DEPS ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# quill_fuzz_target(name SOURCES a.cpp ... DEPS lib ...)
# One libFuzzer binary (QUILL_FUZZ builds only), registered with CTest as a smoke run over its
# committed seeds in fuzz/seeds/<name>/ (and the JSON dictionary) that must end without a finding.
function(quill_fuzz_target name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  target_compile_options(${name} PRIVATE ${QUILL_WARNINGS} ${QUILL_FUZZ_TARGET_FLAGS})
  target_link_options(${name} PRIVATE ${QUILL_FUZZ_TARGET_FLAGS})
  add_test(NAME fuzz_${name}
           COMMAND ${name} -runs=0 -dict=${PROJECT_SOURCE_DIR}/fuzz/json.dict ${PROJECT_SOURCE_DIR}/fuzz/seeds/${name})
  set_tests_properties(fuzz_${name} PROPERTIES LABELS fuzz)
endfunction()

# Adds every direct subfolder of the current folder that has a CMakeLists.txt.
function(quill_add_subfolders)
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# quill_check_headers(folder ...): compiles every header under the given top-level folders on its
# own, one generated translation unit each ("#include "that/header.h"" alone). A header builds with
# the usage requirements, include folders and definitions of the libraries of the nearest folder
# above it that defines any (of all the folder's libraries when none above it does). Call it once
# every library is defined.
function(quill_check_headers)
  get_property(libraries GLOBAL PROPERTY QUILL_LIBRARIES)
  set(library_dirs)
  foreach(library ${libraries})
    get_target_property(dir ${library} SOURCE_DIR)
    file(RELATIVE_PATH dir ${PROJECT_SOURCE_DIR} ${dir})
    string(MAKE_C_IDENTIFIER "${dir}" key)
    list(APPEND libraries_in_${key} ${library})
    list(APPEND library_dirs ${dir})
    string(REGEX REPLACE "/.*" "" top ${dir})
    list(APPEND libraries_under_${top} ${library})
  endforeach()

  set(groups)
  foreach(folder ${ARGN})
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
      ${PROJECT_SOURCE_DIR}/${folder}/*.h ${PROJECT_SOURCE_DIR}/${folder}/*.hpp)
    foreach(header ${headers})
      get_filename_component(dir ${header} DIRECTORY)
      while(NOT dir IN_LIST library_dirs AND dir MATCHES "/")
        get_filename_component(dir ${dir} DIRECTORY)
      endwhile()
      string(MAKE_C_IDENTIFIER "${dir}" group)
      if(dir IN_LIST library_dirs)
        set(owners_of_${group} ${libraries_in_${group}})
      else()
        set(owners_of_${group} ${libraries_under_${folder}})
      endif()
      set(unit ${CMAKE_BINARY_DIR}/header_check/${header}.cpp)
      file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${header}\"\n")
      list(APPEND units_of_${group} ${unit})
      list(APPEND groups ${group})
    endforeach()
  endforeach()

  list(REMOVE_DUPLICATES groups)
  foreach(group ${groups})
    set(target quill_headers_${group})
    add_library(${target} OBJECT ${units_of_${group}})
    target_include_directories(${target} PRIVATE ${QUILL_INCLUDE_ROOTS})
    foreach(library ${owners_of_${group}})
      target_link_libraries(${target} PRIVATE ${library})
      target_include_directories(${target} PRIVATE $<TARGET_PROPERTY:${library},INCLUDE_DIRECTORIES>)
      target_compile_definitions(${target} PRIVATE $<TARGET_PROPERTY:${library},COMPILE_DEFINITIONS>)
    endforeach()
    quill_apply_flags(${target})
  endforeach()
endfunction()
