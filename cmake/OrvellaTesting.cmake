include(GoogleTest)

# orvella_add_test(<name> LABEL headless|gui SOURCES ... LIBS ... [TIMEOUT s] [SERIAL])
# One GoogleTest program; every test it holds gets the label and a timeout, and runs in the stage
# folder, where res/ and the data files are. SERIAL tests run alone: those that start the game
# player, whose window creation can stall when many programs open windows on the display at once.
function(orvella_add_test name)
  cmake_parse_arguments(T "SERIAL" "LABEL;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 60)
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest Threads::Threads)
  if(NOT T_LABEL STREQUAL "gui")
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  target_compile_definitions(${name} PRIVATE ORVELLA_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data"
                                             ORVELLA_STAGE_DIR="${ORVELLA_STAGE}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 30 WORKING_DIRECTORY ${ORVELLA_STAGE}
                       PROPERTIES LABELS ${T_LABEL} TIMEOUT ${T_TIMEOUT} RUN_SERIAL ${T_SERIAL})
endfunction()
