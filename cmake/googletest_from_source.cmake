# GoogleTest built from Debian's sources (libgtest-dev) with the cross
# compiler, for the cross builds: there is no GoogleTest library for the
# target processor here. Gives the targets GTest::gtest and GTest::gtest_main,
# as find_package(GTest) does on this machine.
set(googletest_dir /usr/src/googletest/googletest CACHE PATH "GoogleTest's sources (Debian: libgtest-dev)")
add_library(gtest_from_source STATIC ${googletest_dir}/src/gtest-all.cc)
add_library(gtest_main_from_source STATIC ${googletest_dir}/src/gtest_main.cc)
target_include_directories(gtest_from_source SYSTEM PUBLIC ${googletest_dir}/include)
target_include_directories(gtest_from_source PRIVATE ${googletest_dir})
if(NOT WIN32)
    find_package(Threads REQUIRED)
    target_link_libraries(gtest_from_source PUBLIC Threads::Threads)
endif()
target_link_libraries(gtest_main_from_source PUBLIC gtest_from_source)
# GoogleTest is not held to this project's warnings.
set_target_properties(gtest_from_source gtest_main_from_source
                      PROPERTIES COMPILE_OPTIONS "" COMPILE_WARNING_AS_ERROR OFF)
add_library(GTest::gtest ALIAS gtest_from_source)
add_library(GTest::gtest_main ALIAS gtest_main_from_source)
