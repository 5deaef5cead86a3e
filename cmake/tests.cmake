# One program, `tests`, holds every test. It is left out where GoogleTest is not installed, as playing does not need it.

find_package(GTest CONFIG)
if(NOT GTest_FOUND)
    return()
endif()

find_sources(test_sources tests)
find_sources(support_sources tests/support)
list(REMOVE_ITEM test_sources ${support_sources})

add_library(test_support STATIC ${support_sources})
target_include_directories(test_support PUBLIC tests tools)
target_link_libraries(test_support PUBLIC driver GTest::gmock)
# The time of a test goes into the game's code, so its own is compiled quickly rather than well.
target_compile_options(test_support PUBLIC -Og)
target_precompile_headers(test_support PRIVATE ${standard_headers} <gmock/gmock.h> <gtest/gtest.h>)

add_program(tests test_support ${test_sources})
target_link_libraries(tests PRIVATE trials GTest::gtest_main)
target_precompile_headers(tests REUSE_FROM test_support)
add_dependencies(tests vellorin playtest) # some tests run them

enable_testing()
include(GoogleTest)
gtest_discover_tests(tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 900)

# Every tour can be done and nothing is too small, in the language whose texts are longest.
add_test(NAME Gallery COMMAND gallery ${PROJECT_BINARY_DIR}/gallery_test --language pt --shape 16x9 --pictures no)
set_tests_properties(Gallery PROPERTIES FAIL_REGULAR_EXPRESSION "\\.png: " TIMEOUT 900)
