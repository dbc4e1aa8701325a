# Choosers and parameter editors: building and destroying each (goal at most 50 ms: the object
# chooser with no object and 200 objects, the mouse-button chooser, the text editor on a 2,000-character
# text, the expression editor), and one keystroke in a 2,000-character expression of 400 tokens.
# Needs an X display (Xvfb).
add_executable(bench_choosers ${CMAKE_CURRENT_LIST_DIR}/bench_choosers.cpp
                              ${CMAKE_CURRENT_LIST_DIR}/bench_condition_action_choosers.cpp
                              ${CMAKE_CURRENT_LIST_DIR}/bench_parameter_editors.cpp)
target_link_libraries(bench_choosers PRIVATE editor_choosers benchmark::benchmark)
target_compile_definitions(bench_choosers PRIVATE ORVELLA_STAGE_DIR="${ORVELLA_STAGE}")
