# add_subdirectory() for each listed folder that has a CMakeLists.txt.
function(slot_add_subdirectories)
  foreach(dir IN LISTS ARGN)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# Every child folder of the current one that has a CMakeLists.txt, in name order.
function(slot_add_all_subdirectories)
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(dir IN LISTS children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${dir} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# slot_add_test_suite(NAME <binary> SOURCES <files...> LIBS <targets...>)
# One GoogleTest binary per tested area; each TEST becomes its own CTest case.
# Tests find the build tree's generated assets through the environment
# variable SLOT_ASSET_DIR, and the source and build trees through the compiled-in
# SLOT_SOURCE_DIR and SLOT_BUILD_DIR.
function(slot_add_test_suite)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock Threads::Threads)
  target_compile_definitions(${T_NAME} PRIVATE
    SLOT_SOURCE_DIR="${PROJECT_SOURCE_DIR}" SLOT_BUILD_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${T_NAME}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "SLOT_ASSET_DIR=${PROJECT_BINARY_DIR}/assets"
    DISCOVERY_TIMEOUT 60)
endfunction()
