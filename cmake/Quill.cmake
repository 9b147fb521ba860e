# House build rules: every target of ours compiles with warnings as errors and,
# in the sanitizer build, with ASan and UBSan.

# -Wrestrict: g++ 12 reports false positives on std::string concatenation at -O2 and above.
set(QUILL_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers -Wno-restrict)
set(QUILL_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)

function(quill_apply_flags target)
  target_compile_options(${target} PRIVATE ${QUILL_WARNINGS})
  if(QUILL_SANITIZE)
    target_compile_options(${target} PRIVATE ${QUILL_SANITIZER_FLAGS})
    target_link_options(${target} PRIVATE ${QUILL_SANITIZER_FLAGS})
  endif()
endfunction()

# quill_library(name SOURCES a.cpp ... DEPS lib ...)
function(quill_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  quill_apply_flags(${name})
endfunction()

# quill_header_library(name DEPS lib ...)
# A library of headers only (interfaces and abstract bases), linked like any other.
function(quill_header_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_library(${name} INTERFACE)
  target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} INTERFACE ${ARG_DEPS})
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
