# Condition and action choosers: building and destroying each chooser (goal: 50 ms), choosing
# each of the 40 actions in turn in the tree (goal: 20 ms each) and an edit of a parameter with
# the automatic scope on (goal: 2 ms). Needs an X display (Xvfb).
add_executable(bench_choosers ${CMAKE_CURRENT_LIST_DIR}/bench_choosers.cpp)
target_link_libraries(bench_choosers PRIVATE editor_choosers benchmark::benchmark)
target_compile_definitions(bench_choosers PRIVATE ORVELLA_STAGE_DIR="${ORVELLA_STAGE}")
