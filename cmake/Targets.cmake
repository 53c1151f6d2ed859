set(ZOLTARY_STANDARD_HEADERS
    <algorithm> <array> <cmath> <cstdint> <deque> <functional> <map> <memory> <optional> <set> <span>
    <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>)

# Sets `variable` to every C++ source below the given folders.
function(zoltary_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# The library zoltary_<name>, made of src/<name> and standing on the layer given after it.
function(zoltary_layer name)
    zoltary_sources(sources ${name})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(zoltary_${name} STATIC ${sources})
    target_include_directories(zoltary_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(zoltary_${name} PUBLIC ${ARGN})
    target_precompile_headers(zoltary_${name} PRIVATE ${ZOLTARY_STANDARD_HEADERS})
endfunction()

# The program <name>-tests, made of tests/<name>. CTest runs each of its tests in a process of its own.
function(zoltary_tests name)
    zoltary_sources(sources ${name})
    add_executable(${name}-tests ${sources})
    target_include_directories(${name}-tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name}-tests PRIVATE zoltary_test_support ${ARGN} GTest::gmock GTest::gtest_main)
    target_precompile_headers(${name}-tests PRIVATE ${ZOLTARY_STANDARD_HEADERS} <gmock/gmock.h> <gtest/gtest.h>)
    gtest_discover_tests(${name}-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_PREFIX ${name}.
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR} PROPERTIES TIMEOUT 300)
endfunction()
